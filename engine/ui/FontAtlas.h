#pragma once

#include "engine/ui/Font.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class Texture;

// One character's place in an atlas, in pixels of the atlas's size.
struct Glyph {
    glm::vec2 uvMin{0.0f}; // bottom-left
    glm::vec2 uvMax{0.0f};
    glm::vec2 size{0.0f};    // bitmap size
    glm::vec2 bearing{0.0f}; // pen to the bitmap's left edge, baseline up to its top edge
    float advance = 0.0f;
    std::uint32_t index = 0; // the face's glyph index, 0 for the box
};

// The glyphs of a font at one pixel size, packed in shelves into a texture
// that is white with coverage in alpha. Printable ASCII is rasterised when it
// is built; other characters as they first appear. The texture is re-sent
// only by Upload, and only when glyphs were added since.
class FontAtlas {
public:
    FontAtlas(Font &font, int pixelSize);
    FontAtlas(const FontAtlas &) = delete;
    FontAtlas &operator=(const FontAtlas &) = delete;
    ~FontAtlas();

    int PixelSize() const { return _pixelSize; }
    // The replacement glyph (or the box) stands in when no face has the
    // character or the atlas is full; a zero-width mark gets an empty glyph.
    const Glyph &Get(char32_t codePoint);
    const Glyph &MissingGlyph() const { return _missing; }
    float Kerning(const Glyph &left, const Glyph &right) const;
    const Font::LineMetrics &Metrics() const { return _metrics; }

    const Texture &GetTexture() const { return *_texture; }
    glm::vec2 WhiteUv() const { return _whiteUv; } // an opaque texel, for bars drawn with the text
    bool Upload();                                 // true when the texture changed
    int UploadCount() const { return _uploads; }

private:
    bool Reserve(int width, int height, glm::ivec2 &at);
    Glyph Place(const std::uint8_t *coverage, int width, int height, int pitch, glm::ivec2 at);
    void BuildMissingGlyph();

    Font &_font;
    int _pixelSize;
    int _side;
    Font::LineMetrics _metrics;
    std::unique_ptr<Texture> _texture;
    std::vector<std::uint8_t> _pixels; // rows bottom first, like the texture
    std::unordered_map<char32_t, Glyph> _glyphs;
    Glyph _missing;
    glm::vec2 _whiteUv{0.0f};
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
    bool _dirty = false;
    bool _warnedFull = false;
    int _uploads = 0;
};

} // namespace Engine
