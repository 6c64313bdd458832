/*
 * Draws a label by keeping a TextLayout up to date and writing its quads to the interface mesh.
 * Populate does the work per draw: it picks the font and the atlas for the pixel size, lays the
 * text out again only if an input changed, then emits effect copies, glyphs and caret in that
 * order. Setters only store values, so Layout() and Atlas() reflect the last Populate that got as
 * far as laying out.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Font.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiMeshWriter.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

void Text::SetText(std::string_view text) {
    // Rewriting a label with the same string is cheap: it does not mark the layout dirty.
    if (text == _text) return;
    _text.assign(text.data(), text.size());
    _dirty = true;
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

void Text::Populate(UiMeshWriter &out, const UiDrawContext &context) {
    if (_fontSize <= 0.0f || !context.system) return;
    Font &font = _font ? *_font : context.system->DefaultFont(_bold);
    // Size 24 at scale 1.5 asks for a 36-pixel atlas; sizes that round to 0 are raised to 1.
    const int pixelSize = static_cast<int>(std::lround(_fontSize * context.scale));
    FontAtlas &atlas = font.Atlas(std::max(pixelSize, 1));

    TextLayoutSettings settings = _settings;
    settings.rect = context.frame.rect;
    settings.scale = context.scale;
    // Alignment, overflow and rich text setters do not mark the label dirty; comparing the whole
    // settings struct catches them, as well as a new rectangle or scale.
    if (_dirty || &atlas != _atlas || !(settings == _laidOutWith)) {
        _layout.Build(_text, atlas, settings);
        _laidOutWith = settings;
        _atlas = &atlas;
        _dirty = false;
        ++_layoutVersion;
    }
    // Comes after Build, which is what requests glyphs, and before the quads that sample the
    // texture.
    atlas.Upload(); // only does anything after new characters appeared

    const glm::vec4 color = Shade(Color(), context);
    if (color.a <= 0.0f) return;
    out.SetTexture(&atlas.GetTexture());
    if (_effect != Effect::None) {
        glm::vec4 effectColor = _effectColor;
        // The effect fades with the label: 0.75 effect alpha under a label at 0.5 draws at 0.375.
        effectColor.a *= color.a;
        if (_effect == Effect::Shadow) {
            EmitGlyphs(out, context, _effectDistance, effectColor, true);
        } else {
            const glm::vec2 d = _effectDistance;
            const std::array<glm::vec2, 4> offsets{glm::vec2(d.x, d.y), glm::vec2(-d.x, d.y), glm::vec2(d.x, -d.y),
                                                   glm::vec2(-d.x, -d.y)};
            // The outline is four diagonal copies, so an outlined label writes five quads per
            // glyph.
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
        // Marked-up colours replace the label's rgb but keep its alpha, so fading the label fades
        // them too. Effect copies ignore them, or the shadow would take the tag's colour.
        if (quad.ownColor && !effect) c = glm::vec4(glm::vec3(quad.color), quad.color.a * color.a);
        out.Quad(context.frame.toWindow, quad.min + offset, quad.max + offset, quad.uvMin, quad.uvMax, c);
    }
}

void Text::EmitCaret(UiMeshWriter &out, const UiDrawContext &context, glm::vec4 color) const {
    const glm::vec2 at = _layout.CaretPosition(_caret);
    // A sixteenth of the pixel size, in whole pixels and at least one: size 24 at scale 2 gives 3
    // pixels, or 1.5 local units.
    const float width = std::max(1.0f, std::round(_fontSize * context.scale / 16.0f)) / context.scale;
    // Both uv corners are the same white texel, so the bar is a plain fill that shares the glyphs'
    // texture.
    const glm::vec2 uv = _atlas->WhiteUv();
    out.Quad(context.frame.toWindow, {at.x, at.y + _layout.Descender() / context.scale},
             {at.x + width, at.y + _layout.Ascender() / context.scale}, uv, uv, color);
}

} // namespace Engine
