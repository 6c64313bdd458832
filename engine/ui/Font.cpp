/*
 * Wraps a FreeType face and serves the glyph atlases built from it. An atlas calls back into the
 * font for line metrics, glyph bitmaps and kerning, and each of these goes through SelectSize
 * first, because all atlases share one face that holds one active size at a time. When the library
 * or face fails to load, the object stays usable and these calls return fallbacks.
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

// The atlases refer back to this font, so they go first; the face must be released before the
// library that made it.
Font::~Font() {
    _atlases.clear();
    if (_face) FT_Done_Face(_face);
    if (_library) FT_Done_FreeType(_library);
}

FontAtlas &Font::Atlas(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    for (const auto &atlas : _atlases)
        if (atlas->PixelSize() == pixelSize) return *atlas;
    // Held by unique_ptr, so references returned earlier stay valid when the vector grows.
    _atlases.push_back(std::make_unique<FontAtlas>(*this, pixelSize));
    return *_atlases.back();
}

bool Font::SelectSize(int pixelSize) {
    if (!_face) return false;
    if (_selectedSize == pixelSize) return true;
    if (FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    // Recorded only on success, so a failed size is tried again on the next call.
    _selectedSize = pixelSize;
    return true;
}

Font::LineMetrics Font::MetricsInternal(int pixelSize) {
    const float size = static_cast<float>(pixelSize);
    // Plausible proportions without a face: size 20 gives 16, -4 and 24.
    if (!SelectSize(pixelSize)) return {0.8f * size, -0.2f * size, 1.2f * size};
    const FT_Size_Metrics &m = _face->size->metrics;
    // FreeType reports these in 1/64 pixel, so 1216 means 19 pixels.
    return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(m.descender) / 64.0f,
            static_cast<float>(m.height) / 64.0f};
}

bool Font::RasterizeInternal(int pixelSize, char32_t codePoint, Bitmap &out) {
    if (!SelectSize(pixelSize)) return false;
    const FT_UInt index = FT_Get_Char_Index(_face, codePoint);
    // Index 0 is FreeType's answer for a character the face does not map.
    if (index == 0) return false;
    if (FT_Load_Glyph(_face, index, FT_LOAD_RENDER) != 0) return false;
    const FT_GlyphSlot slot = _face->glyph;
    // The buffer belongs to the face's glyph slot and the next load overwrites it, so the caller
    // must copy it first.
    out.coverage = slot->bitmap.buffer;
    out.width = static_cast<int>(slot->bitmap.width);
    out.height = static_cast<int>(slot->bitmap.rows);
    out.pitch = slot->bitmap.pitch;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.advance = static_cast<float>(slot->advance.x) / 64.0f;
    out.index = index;
    return true;
}

float Font::KerningInternal(int pixelSize, std::uint32_t leftIndex, std::uint32_t rightIndex) {
    if (!_hasKerning || leftIndex == 0 || rightIndex == 0 || !SelectSize(pixelSize)) return 0.0f;
    FT_Vector delta{};
    if (FT_Get_Kerning(_face, leftIndex, rightIndex, FT_KERNING_DEFAULT, &delta) != 0) return 0.0f;
    return static_cast<float>(delta.x) / 64.0f;
}

} // namespace Engine
