/*
 * Draws a label by laying its text out with a glyph atlas and emitting quads for it. Setters mark
 * the label dirty or just store a value; the work waits for Populate, which picks the atlas for
 * the current scale, rebuilds the layout when something it depends on changed, then emits effect,
 * glyphs and caret in that order. With both options on, shrinking runs before the ellipsis, so
 * text is cut only when the smallest size still overflows.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Font.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiMeshWriter.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace Engine {

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text.assign(text.data(), text.size());
    _dirty = true;
}

void Text::ReserveText(std::size_t bytes) {
    _text.reserve(bytes);
    _shown.reserve(bytes);
}

void Text::SetFontSize(float size) {
    size = std::max(size, 0.0f);
    if (size == _fontSize) return;
    _fontSize = size;
    _dirty = true;
}

void Text::SetBold(bool bold) {
    if (bold == _bold) return;
    _bold = bold;
    _dirty = true;
}

void Text::SetFont(Font *font) {
    if (font == _font) return;
    _font = font;
    _dirty = true;
}

void Text::SetShrinkToFit(bool shrink) {
    if (shrink == _shrinkToFit) return;
    _shrinkToFit = shrink;
    _dirty = true;
}

void Text::SetEllipsis(bool ellipsis) {
    if (ellipsis == _ellipsis) return;
    _ellipsis = ellipsis;
    _dirty = true;
}

void Text::Lay(FontAtlas &atlas, const TextLayoutSettings &settings) {
    _ellipsisCut = false;
    _layout.Build(_text, atlas, settings);
}

// Expects _layout to hold the whole text built with these settings, as the first Fits reads that
// result.
void Text::CutWithEllipsis(FontAtlas &atlas, const TextLayoutSettings &settings) {
    if (_layout.Fits(settings)) return;
    constexpr std::string_view kEllipsis = "\u2026";
    const int length = static_cast<int>(Utf8::Length(_text));
    auto cut = [&](int keep) {
        std::size_t end = Utf8::Offset(_text, static_cast<std::size_t>(keep));
        while (end > 0 && _text[end - 1] == ' ') --end; // "Ace …" reads worse than "Ace…"
        _shown.assign(_text, 0, end);
        _shown.append(kEllipsis);
        _layout.Build(_shown, atlas, settings);
    };
    // the most characters that fit before the ellipsis; the ellipsis alone at worst
    int low = 0, high = length - 1;
    // Bisects with mid rounded up, since low = mid would never advance from 5 and 6 if it rounded
    // down. With ten characters, of which six fit beside the ellipsis, it tries 5, 7 and 6 and
    // stops at 6.
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        cut(mid);
        if (_layout.Fits(settings))
            low = mid;
        else
            high = mid - 1;
    }
    // The last trial may have been one that did not fit, so the answer is laid out again.
    cut(low);
    _ellipsisCut = true;
}

void Text::Populate(UiMeshWriter &out, const UiDrawContext &context) {
    if (_fontSize <= 0.0f || !context.system) return;
    Font &font = _font ? *_font : context.system->DefaultFont(_bold);
    // A size of 24 at scale 1.5 asks for 36 window pixels; tiny sizes still ask for 1.
    const int asked = std::max(static_cast<int>(std::lround(_fontSize * context.scale)), 1);
    FontAtlas *askedAtlas = &font.Atlas(asked);

    TextLayoutSettings settings = _settings;
    settings.rect = context.frame.rect;
    settings.scale = context.scale;
    if (_ellipsis) settings.horizontal = HorizontalOverflow::Overflow; // one line, cut at its end
    // Alignment, overflow and rich text set no dirty flag; the settings comparison catches them.
    // The asked atlas is compared, not the one used, or a shrunk label would be laid out every
    // frame.
    if (_dirty || askedAtlas != _askedAtlas || !(settings == _laidOutWith)) {
        int pixels = asked;
        FontAtlas *atlas = askedAtlas;
        Lay(*atlas, settings);
        // each smaller size is tried whole: wrapping changes with the size
        while (_shrinkToFit && !_layout.Fits(settings) && pixels > kMinFitPixels) {
            // Steps of a tenth, rounded down: 24, 21, 18, 16 and so on, ending at kMinFitPixels.
            pixels = std::max(kMinFitPixels, std::min(pixels - 1, static_cast<int>(std::floor(pixels * 0.9f))));
            atlas = &font.Atlas(pixels);
            Lay(*atlas, settings);
        }
        if (_ellipsis) CutWithEllipsis(*atlas, settings);
        _laidOutWith = settings;
        _askedAtlas = askedAtlas;
        _atlas = atlas;
        _laidOutPixels = pixels;
        _dirty = false;
        ++_layoutVersion;
    }
    FontAtlas &atlas = *_atlas;
    atlas.Upload(); // only does anything after new characters appeared

    const glm::vec4 color = Shade(Color(), context);
    if (color.a <= 0.0f) return;
    out.SetTexture(&atlas.GetTexture());
    if (_effect != Effect::None) {
        glm::vec4 effectColor = _effectColor;
        // A label at half alpha takes a 0.75 shadow down to 0.375, so both fade together.
        effectColor.a *= color.a;
        if (_effect == Effect::Shadow) {
            EmitGlyphs(out, context, _effectDistance, effectColor, true);
        } else {
            const glm::vec2 d = _effectDistance;
            const std::array<glm::vec2, 4> offsets{glm::vec2(d.x, d.y), glm::vec2(-d.x, d.y), glm::vec2(d.x, -d.y),
                                                   glm::vec2(-d.x, -d.y)};
            for (glm::vec2 offset : offsets) EmitGlyphs(out, context, offset, effectColor, true);
        }
    }
    EmitGlyphs(out, context, glm::vec2(0.0f), color, false);
    if (_caret >= 0) EmitCaret(out, context, color);
}

void Text::EmitGlyphs(UiMeshWriter &out, const UiDrawContext &context, glm::vec2 offset, glm::vec4 color,
                      bool effect) const {
    for (const TextQuad &quad : _layout.Quads()) {
        glm::vec4 c = color;
        // A tag's colour replaces the label's but is still scaled by the label's alpha; effect
        // copies ignore tags and stay one colour.
        if (quad.ownColor && !effect) c = glm::vec4(glm::vec3(quad.color), quad.color.a * color.a);
        out.Quad(context.frame.toWindow, quad.min + offset, quad.max + offset, quad.uvMin, quad.uvMax, c);
    }
}

void Text::EmitCaret(UiMeshWriter &out, const UiDrawContext &context, glm::vec4 color) const {
    const glm::vec2 at = _layout.CaretPosition(_caret);
    // A sixteenth of the pixel size, never under one pixel: size 24 at scale 2 gives 3 pixels, or
    // 1.5 units.
    const float width = std::max(1.0f, std::round(_fontSize * context.scale / 16.0f)) / context.scale;
    const glm::vec2 uv = _atlas->WhiteUv();
    out.Quad(context.frame.toWindow, {at.x, at.y + _layout.Descender() / context.scale},
             {at.x + width, at.y + _layout.Ascender() / context.scale}, uv, uv, color);
}

} // namespace Engine
