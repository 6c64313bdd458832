/*
 * Opens a FreeType face and serves it to one atlas per pixel size; the atlases call back here for
 * line metrics, glyph bitmaps and kerning. The faces are shared between those sizes, so each
 * request first selects its own size on the face it reads. A character is looked up in the main
 * face, then in the fallbacks. When the main face failed to open, metrics are estimated from the
 * pixel size, kerning is zero and bitmaps can come only from fallbacks.
 */
#include "engine/ui/Font.h"

#include "engine/core/Log.h"
#include "engine/ui/FontAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace Engine {

Font::Font(std::string path) : _path(std::move(path)) {
    if (FT_Init_FreeType(&_library) != 0) {
        _library = nullptr;
        Log::Error("Font '{}': the font library did not start; text shows boxes", _path);
        return;
    }
    if (const FT_Error error = FT_New_Face(_library, _path.c_str(), 0, &_face); error != 0) {
        _face = nullptr;
        Log::Error("Font '{}': cannot read the face (error {}); install the font there. Text shows boxes", _path,
                   error);
        return;
    }
    _hasKerning = FT_HAS_KERNING(_face);
}

Font::~Font() {
    // Atlases hold a reference to this font, so they go first. Faces are closed before the
    // library, which would otherwise destroy them itself and leave these pointers dangling.
    _atlases.clear();
    for (Fallback &fallback : _fallbacks) FT_Done_Face(fallback.face);
    if (_face) FT_Done_Face(_face);
    if (_library) FT_Done_FreeType(_library);
}

FontAtlas &Font::Atlas(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    for (const auto &atlas : _atlases)
        if (atlas->PixelSize() == pixelSize) return *atlas;
    // Held by pointer, so references handed out earlier stay valid when the vector grows.
    _atlases.push_back(std::make_unique<FontAtlas>(*this, pixelSize));
    return *_atlases.back();
}

bool Font::AddFallback(const std::string &path) {
    if (!_library) return false;
    FT_Face face = nullptr;
    if (const FT_Error error = FT_New_Face(_library, path.c_str(), 0, &face); error != 0) {
        Log::Warn("Font '{}': no fallback face at '{}' (error {}); characters the font lacks show as one "
                  "replacement glyph. Install the font there (fonts-symbola)",
                  _path, path, error);
        return false;
    }
    _fallbacks.push_back({face, 0});
    return true;
}

bool Font::SelectSize(FT_FaceRec_ *face, int &selectedSize, int pixelSize) {
    if (!face) return false;
    // FreeType keeps one active size per face, so the last one set is remembered and repeated
    // requests cost nothing. It starts at 0, which no atlas asks for, since Atlas clamps to at
    // least 1.
    if (selectedSize == pixelSize) return true;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    selectedSize = pixelSize;
    return true;
}

bool Font::SelectSize(int pixelSize) { return SelectSize(_face, _selectedSize, pixelSize); }

bool Font::Render(FT_FaceRec_ *face, std::uint32_t index, Bitmap &out) {
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return false;
    const FT_GlyphSlot slot = face->glyph;
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return false; // colour or mono bitmaps: not ours to draw
    // Points into the face's own glyph slot, which the next FT_Load_Glyph on that face overwrites;
    // copy the pixels before asking for another glyph.
    out.coverage = slot->bitmap.buffer;
    out.width = static_cast<int>(slot->bitmap.width);
    out.height = static_cast<int>(slot->bitmap.rows);
    out.pitch = slot->bitmap.pitch;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    // FreeType gives 26.6 fixed point, 64 units to a pixel: 416 becomes 6.5.
    out.advance = static_cast<float>(slot->advance.x) / 64.0f;
    out.index = index;
    return true;
}

Font::LineMetrics Font::MetricsInternal(int pixelSize) {
    const float size = static_cast<float>(pixelSize);
    // Without a usable face, layout still gets plausible lines: size 20 gives 16, -4 and 24.
    if (!SelectSize(pixelSize)) return {0.8f * size, -0.2f * size, 1.2f * size};
    const FT_Size_Metrics &m = _face->size->metrics;
    return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(m.descender) / 64.0f,
            static_cast<float>(m.height) / 64.0f};
}

bool Font::RasterizeInternal(int pixelSize, char32_t codePoint, Bitmap &out) {
    // Index 0 is FreeType's answer for a character the face lacks. A glyph that exists but fails
    // to render also moves on to the fallbacks.
    if (SelectSize(pixelSize))
        if (const FT_UInt index = FT_Get_Char_Index(_face, codePoint); index != 0 && Render(_face, index, out))
            return true;
    for (Fallback &fallback : _fallbacks) {
        if (!SelectSize(fallback.face, fallback.selectedSize, pixelSize)) continue;
        const FT_UInt index = FT_Get_Char_Index(fallback.face, codePoint);
        if (index == 0 || !Render(fallback.face, index, out)) continue;
        out.index = 0; // another face's index: no kerning against this face's glyphs
        return true;
    }
    return false;
}

float Font::KerningInternal(int pixelSize, std::uint32_t leftIndex, std::uint32_t rightIndex) {
    if (!_hasKerning || leftIndex == 0 || rightIndex == 0 || !SelectSize(pixelSize)) return 0.0f;
    FT_Vector delta{};
    if (FT_Get_Kerning(_face, leftIndex, rightIndex, FT_KERNING_DEFAULT, &delta) != 0) return 0.0f;
    return static_cast<float>(delta.x) / 64.0f;
}

} // namespace Engine
