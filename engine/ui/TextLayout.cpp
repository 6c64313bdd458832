/*
 * Turns a string into positioned glyph quads, caret places and an extent. Build runs three passes
 * in a fixed order: Parse decodes characters, tags and kerning into _chars, BreakLines groups them
 * into index ranges in _lines, and Place aligns the lines and writes _quads and _carets. Widths
 * and the pen are in window pixels and are divided by the scale on output, so rounding works on
 * whole pixels while results are in local units. Fits and CaretPosition read what the last Build
 * left.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/FontAtlas.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

constexpr int kColorDepth = 8; // nested colour tags beyond it keep the outer colour
constexpr int kTabSpaces = 4;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads `<color=#RRGGBB>`, `<color=#RRGGBBAA>` or `</color>` at `offset`.
// Anything else is no tag and is drawn as written.
bool ReadTag(std::string_view text, std::size_t &offset, std::array<glm::vec4, kColorDepth> &stack, int &depth) {
    const std::string_view rest = text.substr(offset);
    if (rest.starts_with("</color>")) {
        if (depth > 0) --depth;
        offset += 8;
        return true;
    }
    constexpr std::string_view kOpen = "<color=#";
    if (!rest.starts_with(kOpen)) return false;
    const std::size_t close = rest.find('>', kOpen.size());
    if (close == std::string_view::npos) return false;
    const std::string_view hex = rest.substr(kOpen.size(), close - kOpen.size());
    if (hex.size() != 6 && hex.size() != 8) return false;
    glm::vec4 color(1.0f);
    for (std::size_t channel = 0; channel * 2 < hex.size(); ++channel) {
        const int high = HexDigit(hex[channel * 2]);
        const int low = HexDigit(hex[channel * 2 + 1]);
        if (high < 0 || low < 0) return false;
        // Two digits per channel: 80 reads as 8 * 16 + 0 = 128, or about 0.5. Six digits leave
        // alpha at 1.
        color[static_cast<int>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    if (depth < kColorDepth) stack[depth] = color;
    // Depth counts past the stack so closing tags still pair up: a ninth tag is not stored, and
    // its closing returns to 8.
    ++depth;
    offset += close + 1;
    return true;
}

} // namespace

TextLayout::TextLayout() {
    // room for a name or a number from the start: a label made with its
    // window, then first shown or rewritten in play (a kill-feed line, a
    // clock), never grows its buffers mid-match
    constexpr std::size_t kReserved = 48;
    _chars.reserve(kReserved);
    _quads.reserve(kReserved);
    _carets.reserve(kReserved + 1);
    _lines.reserve(4);
}

void TextLayout::Build(std::string_view text, FontAtlas &atlas, const TextLayoutSettings &settings) {
    Parse(text, atlas, settings.richText);
    const float maxWidth = settings.horizontal == HorizontalOverflow::Wrap ? settings.rect.size.x * settings.scale
                                                                           : std::numeric_limits<float>::infinity();
    BreakLines(maxWidth);
    Place(settings, atlas);
}

void TextLayout::Parse(std::string_view text, FontAtlas &atlas, bool richText) {
    _chars.clear();
    std::array<glm::vec4, kColorDepth> stack{};
    int depth = 0;
    const Glyph *previous = nullptr;
    for (std::size_t offset = 0; offset < text.size();) {
        // A tag leaves `previous` alone, so kerning carries across a colour change.
        if (richText && text[offset] == '<' && ReadTag(text, offset, stack, depth)) continue;
        const char32_t codePoint = Utf8::Decode(text, offset);
        if (codePoint < 0x20 && codePoint != U'\n' && codePoint != U'\t') continue;
        Char c;
        c.codePoint = codePoint;
        if (codePoint != U'\n') {
            c.glyph = &atlas.Get(codePoint == U'\t' ? U' ' : codePoint);
            if (previous) c.kerning = atlas.Kerning(*previous, *c.glyph);
        }
        previous = c.glyph;
        if (depth > 0) {
            c.color = stack[std::min(depth, kColorDepth) - 1];
            c.ownColor = true;
        }
        _chars.push_back(c);
    }
    _ascender = atlas.Metrics().ascender;
    _descender = atlas.Metrics().descender;
}

float TextLayout::Advance(int index, bool lineStart) const {
    const Char &c = _chars[static_cast<std::size_t>(index)];
    if (!c.glyph) return 0.0f;
    const float advance = c.codePoint == U'\t' ? c.glyph->advance * kTabSpaces : c.glyph->advance;
    // The kerning of a line's first character belongs to a neighbour on the line above, so it is
    // left out.
    return lineStart ? advance : advance + c.kerning;
}

float TextLayout::LineWidth(const Line &line) const {
    float width = 0.0f;
    for (int i = line.first; i < line.end; ++i) width += Advance(i, i == line.first);
    return width;
}

bool TextLayout::Fits(const TextLayoutSettings &settings) const {
    // A broken word counts as not fitting even when every line is visible, which makes shrinking
    // go on towards a size that keeps words whole.
    if (_visibleLines < LineCount() || _brokeWord) return false;
    constexpr float kSlack = 0.01f; // local units: rounding of the snapped pen
    return settings.horizontal == HorizontalOverflow::Wrap || _extent.x <= settings.rect.size.x + kSlack;
}

// Greedy: a line is filled until a character passes maxWidth, then ends at its last blank, or
// before that character if it has none. Each line keeps first, end and next; a blank or newline
// between end and next is on no line. With advances of 10 and a width of 45, "ab cdef" overflows
// at d and gives {0, 2, 3} and {3, 7, 7}.
void TextLayout::BreakLines(float maxWidth) {
    _lines.clear();
    _brokeWord = false;
    const int count = static_cast<int>(_chars.size());
    int lineStart = 0;
    int lastSpace = -1;
    float x = 0.0f;
    for (int i = 0; i < count; ++i) {
        const char32_t codePoint = _chars[static_cast<std::size_t>(i)].codePoint;
        if (codePoint == U'\n') {
            _lines.push_back({lineStart, i, i + 1});
            lineStart = i + 1;
            lastSpace = -1;
            x = 0.0f;
            continue;
        }
        float advance = Advance(i, i == lineStart);
        const bool blank = codePoint == U' ' || codePoint == U'\t';
        // Blanks never trigger a break, so they may hang past the edge. Requiring i > lineStart
        // gives a too wide character its own line without an empty one before it.
        if (!blank && i > lineStart && x + advance > maxWidth) {
            if (lastSpace > lineStart) {
                _lines.push_back({lineStart, lastSpace, lastSpace + 1});
                lineStart = lastSpace + 1;
            } else {
                _lines.push_back({lineStart, i, i});
                lineStart = i;
                _brokeWord = true;
            }
            lastSpace = -1;
            x = 0.0f;
            // Characters after the blank move to the new line, so their width is summed again; the
            // first loses its kerning.
            for (int j = lineStart; j < i; ++j) x += Advance(j, j == lineStart);
            advance = Advance(i, i == lineStart);
        }
        if (blank) lastSpace = i;
        x += advance;
    }
    // Pushed even when nothing is left, so empty text has one line and a final newline opens an
    // empty one.
    _lines.push_back({lineStart, count, count});
}

void TextLayout::Place(const TextLayoutSettings &settings, const FontAtlas &atlas) {
    const float scale = settings.scale > 0.0f ? settings.scale : 1.0f;
    const UiRect &rect = settings.rect;
    const float lineHeight = std::max(1.0f, atlas.Metrics().lineHeight);
    const float rectWidth = rect.size.x * scale;
    const float rectHeight = rect.size.y * scale;

    int visible = static_cast<int>(_lines.size());
    if (settings.vertical == VerticalOverflow::Truncate) {
        // A height of 50 with lines of 20 shows 2; the 0.01 keeps an exact fit from being lost to
        // rounding.
        const int fit = static_cast<int>(std::floor((rectHeight + 0.01f) / lineHeight));
        visible = std::clamp(fit, 0, visible);
    }
    _visibleLines = visible;
    const float total = static_cast<float>(visible) * lineHeight;
    // An alignment of 5 is column 2, row 1: right, and centred in height.
    const int column = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    const float top = std::round(row == 0 ? 0.0f : (row == 1 ? (rectHeight - total) * 0.5f : rectHeight - total));

    _quads.clear();
    // One more than the characters, for the caret after the last; prefilled for a layout that
    // shows no line.
    _carets.assign(_chars.size() + 1, glm::vec2(rect.min.x, rect.Max().y - _ascender / scale));
    float widest = 0.0f;
    int filled = 0;
    glm::vec2 lastCaret = _carets.front();
    for (int k = 0; k < visible; ++k) {
        const Line &line = _lines[static_cast<std::size_t>(k)];
        const float width = LineWidth(line);
        widest = std::max(widest, width);
        const float indent =
            std::round(column == 0 ? 0.0f : (column == 1 ? (rectWidth - width) * 0.5f : rectWidth - width));
        const float baseline = std::round(top + _ascender + static_cast<float>(k) * lineHeight);
        const float baselineY = rect.Max().y - baseline / scale;
        float pen = indent;
        for (int i = line.first; i < line.end; ++i) {
            const Char &c = _chars[static_cast<std::size_t>(i)];
            if (i != line.first) pen += c.kerning;
            _carets[static_cast<std::size_t>(i)] = {rect.min.x + pen / scale, baselineY};
            if (const Glyph *g = c.glyph; g && g->size.x > 0.0f && c.codePoint != U'\t') {
                TextQuad quad;
                quad.min = {rect.min.x + std::round(pen + g->bearing.x) / scale,
                            baselineY + (g->bearing.y - g->size.y) / scale};
                quad.max = quad.min + g->size / scale;
                quad.uvMin = g->uvMin;
                quad.uvMax = g->uvMax;
                quad.color = c.color;
                quad.ownColor = c.ownColor;
                _quads.push_back(quad);
            }
            // Kerning was added before the caret was stored, so the line-start form is used to
            // leave it out here.
            pen += Advance(i, true);
        }
        lastCaret = {rect.min.x + pen / scale, baselineY};
        // The newline or blank that ended the line puts its caret at the line's end.
        for (int i = line.end; i < line.next; ++i) _carets[static_cast<std::size_t>(i)] = lastCaret;
        filled = std::max(filled, line.next);
    }
    // Covers the end position and characters on hidden lines, which share the last visible caret.
    for (std::size_t i = static_cast<std::size_t>(filled); i < _carets.size(); ++i) _carets[i] = lastCaret;
    _extent = {widest / scale, total / scale};
}

glm::vec2 TextLayout::CaretPosition(int index) const {
    // Empty only before the first Build; afterwards even empty text has one caret.
    if (_carets.empty()) return glm::vec2(0.0f);
    return _carets[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(_carets.size()) - 1))];
}

} // namespace Engine
