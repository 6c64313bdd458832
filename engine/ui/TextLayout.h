#pragma once

#include "engine/ui/UiRect.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

class FontAtlas;
struct Glyph;

// clang-format off
enum class TextAnchor : std::uint8_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
// clang-format on
enum class HorizontalOverflow : std::uint8_t { Wrap, Overflow };
enum class VerticalOverflow : std::uint8_t { Truncate, Overflow };

struct TextLayoutSettings {
    UiRect rect;        // local units
    float scale = 1.0f; // window pixels per local unit
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontal = HorizontalOverflow::Wrap;
    VerticalOverflow vertical = VerticalOverflow::Truncate;
    bool richText = true;
    bool operator==(const TextLayoutSettings &) const = default;
};

// One glyph to draw, in local units. Untinted quads take the label's colour;
// the others carry the colour their markup gave them.
struct TextQuad {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    glm::vec4 color{1.0f};
    bool ownColor = false;
};

// Lines and glyph quads of a UTF-8 string in a rectangle: greedy wrapping at
// spaces (a word longer than the line breaks between characters), '\n'
// breaks, nine-way alignment, whole lines cut when they overflow the height,
// `<color=#RRGGBB>` / `<color=#RRGGBBAA>` … `</color>` markup, kerning.
// Positions snap to whole window pixels. Its buffers keep their capacity, so
// laying out again allocates only for a longer text.
class TextLayout {
public:
    TextLayout();
    void Build(std::string_view text, FontAtlas &atlas, const TextLayoutSettings &settings);

    const std::vector<TextQuad> &Quads() const { return _quads; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    int VisibleLineCount() const { return _visibleLines; }
    int CharacterCount() const { return static_cast<int>(_chars.size()); } // laid-out code points, markup excluded
    // Where a caret before character `index` stands: x and the baseline, local units.
    glm::vec2 CaretPosition(int index) const;
    float Ascender() const { return _ascender; } // window pixels at the laid-out size
    float Descender() const { return _descender; }
    glm::vec2 Extent() const { return _extent; } // widest line and all lines' height, local units
    // A word was too long for the line and was broken between characters.
    bool BrokeWord() const { return _brokeWord; }
    // Every line is shown whole: none cut by the height, no word broken, and
    // without wrapping no line wider than the rectangle.
    bool Fits(const TextLayoutSettings &settings) const;

private:
    struct Char {
        char32_t codePoint = 0;
        const Glyph *glyph = nullptr;
        float kerning = 0.0f; // with the character before, pixels
        glm::vec4 color{1.0f};
        bool ownColor = false;
    };
    struct Line {
        int first = 0;
        int end = 0;  // one past the last character drawn on it
        int next = 0; // where the next line starts (past a break's space or newline)
    };

    void Parse(std::string_view text, FontAtlas &atlas, bool richText);
    void BreakLines(float maxWidth);
    float Advance(int index, bool lineStart) const;
    float LineWidth(const Line &line) const;
    void Place(const TextLayoutSettings &settings, const FontAtlas &atlas);

    std::vector<Char> _chars;
    std::vector<Line> _lines;
    std::vector<TextQuad> _quads;
    std::vector<glm::vec2> _carets; // before each character, then after the last
    int _visibleLines = 0;
    float _ascender = 0.0f;
    float _descender = 0.0f;
    glm::vec2 _extent{0.0f};
    bool _brokeWord = false;
};

} // namespace Engine
