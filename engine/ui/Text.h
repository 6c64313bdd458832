#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class Font;
class FontAtlas;

// A UTF-8 label. Its glyphs come from the interface's default font (regular
// or bold) unless a font is set, rasterised at the window pixel size the
// canvas scale gives. A label set to shrink to fit takes a smaller size
// (down to kMinFitPixels) when its text would not show whole in its
// rectangle; one set to end in an ellipsis shows a one-line text that is
// too wide cut, with "…" at its end. The layout is kept until the text, a setting, the
// rectangle or the scale changes; a colour change only recolours it. The
// shadow or outline is drawn under the glyphs so light text reads over any
// scene.
class Text : public Graphic {
public:
    using Anchor = TextAnchor;
    enum class Effect { None, Shadow, Outline };
    static constexpr int kMinFitPixels = 6; // smaller than this no text reads

    const std::string &GetText() const { return _text; }
    void SetText(std::string_view text); // an equal text changes nothing
    // Room for texts up to that many bytes, so a longer one later grows nothing.
    void ReserveText(std::size_t bytes);
    float FontSize() const { return _fontSize; } // interface units
    void SetFontSize(float size);
    bool Bold() const { return _bold; }
    void SetBold(bool bold);
    Font *GetFont() const { return _font; }
    void SetFont(Font *font); // nullptr: the interface's default
    Anchor Alignment() const { return _settings.alignment; }
    void SetAlignment(Anchor alignment) { _settings.alignment = alignment; }
    HorizontalOverflow GetHorizontalOverflow() const { return _settings.horizontal; }
    void SetHorizontalOverflow(HorizontalOverflow overflow) { _settings.horizontal = overflow; }
    VerticalOverflow GetVerticalOverflow() const { return _settings.vertical; }
    void SetVerticalOverflow(VerticalOverflow overflow) { _settings.vertical = overflow; }
    bool RichText() const { return _settings.richText; }
    void SetRichText(bool rich) { _settings.richText = rich; }
    Effect GetEffect() const { return _effect; }
    void SetEffect(Effect effect) { _effect = effect; }
    glm::vec4 EffectColor() const { return _effectColor; }
    void SetEffectColor(glm::vec4 color) { _effectColor = color; }
    bool ShrinkToFit() const { return _shrinkToFit; }
    void SetShrinkToFit(bool shrink);
    bool Ellipsis() const { return _ellipsis; }
    void SetEllipsis(bool ellipsis); // for one line; the label does not wrap then
    // The window pixel size of the last layout (smaller than asked when it shrank).
    int LaidOutPixelSize() const { return _laidOutPixels; }
    // What the last layout shows: the text, or its cut with the ellipsis.
    const std::string &ShownText() const { return _ellipsisCut ? _shown : _text; }
    glm::vec2 EffectDistance() const { return _effectDistance; } // interface units, y up
    void SetEffectDistance(glm::vec2 distance) { _effectDistance = distance; }

    // A caret bar before laid-out character `index`; negative hides it.
    void SetCaret(int index) { _caret = index; }
    int Caret() const { return _caret; }

    // The layout of the last drawn frame.
    const TextLayout &Layout() const { return _layout; }
    std::uint64_t LayoutVersion() const { return _layoutVersion; } // grows on every new layout
    const FontAtlas *Atlas() const { return _atlas; }

    void Populate(UiMeshWriter &out, const UiDrawContext &context) override;

private:
    void Lay(FontAtlas &atlas, const TextLayoutSettings &settings);
    void CutWithEllipsis(FontAtlas &atlas, const TextLayoutSettings &settings);
    void EmitGlyphs(UiMeshWriter &out, const UiDrawContext &context, glm::vec2 offset, glm::vec4 color,
                    bool effect) const;
    void EmitCaret(UiMeshWriter &out, const UiDrawContext &context, glm::vec4 color) const;

    std::string _text;
    float _fontSize = 24.0f;
    bool _bold = false;
    Font *_font = nullptr;
    TextLayoutSettings _settings;
    Effect _effect = Effect::None;
    glm::vec4 _effectColor{0.0f, 0.0f, 0.0f, 0.75f};
    glm::vec2 _effectDistance{1.5f, -1.5f};
    int _caret = -1;
    bool _shrinkToFit = false;
    bool _ellipsis = false;
    bool _ellipsisCut = false; // the layout shows _shown
    std::string _shown;        // the cut text, reused
    int _laidOutPixels = 0;

    TextLayout _layout;
    TextLayoutSettings _laidOutWith;
    FontAtlas *_atlas = nullptr;      // the one the layout used
    FontAtlas *_askedAtlas = nullptr; // the size the label asks for, before any shrinking
    bool _dirty = true;
    std::uint64_t _layoutVersion = 0;
};

} // namespace Engine
