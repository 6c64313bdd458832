/*
 * Packs a font's glyphs at one pixel size into a square CPU-side RGBA image and sends that image
 * to a texture on request. Get looks a character up in the cache, and on a miss has the font
 * rasterise it, reserves a spot and copies the coverage in. Reserve and Place work as a pair: the
 * first hands out a corner, the second writes there and marks the image dirty. New glyphs reach
 * the texture only through Upload, so it has to run after the Get calls and before drawing with
 * them.
 */
#include "engine/ui/FontAtlas.h"

#include "engine/core/Log.h"
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {

namespace {

constexpr int kPadding = 1; // texels between glyphs, so filtering never bleeds a neighbour in
constexpr int kWhiteSide = 3;
constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kLastPrintable = 0x7E;

// Picks the smallest power of two, from 64 up to 4096, whose square holds the estimated area. At
// 16 pixels a cell is 18, the area 95 * 324 * 2 = 61560, and the side 256, as 128 * 128 is too
// small.
int SideFor(int pixelSize) {
    // room for printable ASCII and as much again for what else appears
    const float cell = static_cast<float>(pixelSize + kPadding * 2);
    const float area = 95.0f * cell * cell * 2.0f;
    int side = 64;
    while (static_cast<float>(side) * static_cast<float>(side) < area && side < 4096) side *= 2;
    return side;
}

} // namespace

FontAtlas::FontAtlas(Font &font, int pixelSize)
    : _font(font), _pixelSize(pixelSize), _side(SideFor(pixelSize)), _metrics(font.MetricsInternal(pixelSize)) {
    _texture = std::make_unique<Texture>(_side, _side, "Font " + std::to_string(pixelSize) + "px");
    _pixels.assign(static_cast<std::size_t>(_side) * static_cast<std::size_t>(_side) * 4u, 0);
    // Colour is white even where alpha is 0, so filtering at a glyph's edge blends only alpha and
    // does not darken the rim.
    for (std::size_t i = 0; i < _pixels.size(); i += 4) _pixels[i] = _pixels[i + 1] = _pixels[i + 2] = 255;

    glm::ivec2 at;
    Reserve(kWhiteSide, kWhiteSide, at);
    const std::uint8_t opaque[kWhiteSide * kWhiteSide] = {255, 255, 255, 255, 255, 255, 255, 255, 255};
    Place(opaque, kWhiteSide, kWhiteSide, kWhiteSide, at);
    // The middle of the 3 by 3 block: its neighbours are opaque too, so a filtered sample there
    // stays at full coverage.
    _whiteUv = (glm::vec2(at) + glm::vec2(kWhiteSide * 0.5f)) / static_cast<float>(_side);

    // Has to come before the Get loop, which stores copies of _missing for characters no face can
    // draw.
    BuildMissingGlyph();
    _glyphs.reserve(256);
    for (char32_t c = kFirstPrintable; c <= kLastPrintable; ++c) Get(c);
    Upload();
}

FontAtlas::~FontAtlas() = default;

// Fills shelves left to right, each as tall as its tallest entry, and never returns to a closed
// one. With a side of 64 and _shelfX at 60, a width of 10 needs 60 + 11 = 71, so a new shelf
// starts above. On false, `at` is left unset.
bool FontAtlas::Reserve(int width, int height, glm::ivec2 &at) {
    if (width + kPadding > _side || height + kPadding > _side) return false;
    if (_shelfX + width + kPadding > _side) {
        _shelfY += _shelfHeight;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    if (_shelfY + height + kPadding > _side) return false;
    at = {_shelfX, _shelfY};
    _shelfX += width + kPadding;
    _shelfHeight = std::max(_shelfHeight, height + kPadding);
    return true;
}

Glyph FontAtlas::Place(const std::uint8_t *coverage, int width, int height, int pitch, glm::ivec2 at) {
    // the bitmap comes top row first; the texture stores the bottom row first
    for (int row = 0; row < height; ++row) {
        // With at.y 10 and height 5, bitmap row 0 lands on texture row 14 and row 4 on row 10.
        const int textureRow = at.y + height - 1 - row;
        for (int column = 0; column < width; ++column) {
            const std::size_t texel =
                (static_cast<std::size_t>(textureRow) * static_cast<std::size_t>(_side) + at.x + column) * 4u;
            // Source rows are stepped by pitch, not width, because a bitmap's rows may carry
            // padding bytes.
            _pixels[texel + 3] = coverage[row * pitch + column];
        }
    }
    _dirty = true;
    Glyph glyph;
    glyph.size = {static_cast<float>(width), static_cast<float>(height)};
    glyph.uvMin = glm::vec2(at) / static_cast<float>(_side);
    glyph.uvMax = (glm::vec2(at) + glyph.size) / static_cast<float>(_side);
    return glyph;
}

void FontAtlas::BuildMissingGlyph() {
    // the font's own replacement character, where some face has one
    Font::Bitmap bitmap;
    glm::ivec2 place;
    if (_font.RasterizeInternal(_pixelSize, 0xFFFD, bitmap) && bitmap.width > 0 && bitmap.height > 0 &&
        Reserve(bitmap.width, bitmap.height, place)) {
        _missing = Place(bitmap.coverage, bitmap.width, bitmap.height, bitmap.pitch, place);
        _missing.bearing = {static_cast<float>(bitmap.left), static_cast<float>(bitmap.top)};
        _missing.advance = bitmap.advance;
        return;
    }
    // The drawn box at 20 pixels is 10 by 14 with a stroke of 1; the minimums keep it hollow at
    // tiny sizes.
    const int width = std::max(3, static_cast<int>(std::lround(_pixelSize * 0.5f)));
    const int height = std::max(4, static_cast<int>(std::lround(_pixelSize * 0.7f)));
    const int stroke = std::max(1, _pixelSize / 14);
    std::vector<std::uint8_t> box(static_cast<std::size_t>(width * height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x < stroke || y < stroke || x >= width - stroke || y >= height - stroke) box[y * width + x] = 255;
    glm::ivec2 at;
    // If there is no room, the glyph stays without size, but the bearing and advance below still
    // let it take up space.
    if (Reserve(width, height, at)) _missing = Place(box.data(), width, height, width, at);
    _missing.bearing = {std::max(1.0f, _pixelSize * 0.05f), static_cast<float>(height)};
    _missing.advance = static_cast<float>(width) + 2.0f * _missing.bearing.x;
}

namespace {

bool IsZeroWidth(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || c == 0x2060 || c == 0xFEFF || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xE0000 && c <= 0xE007F) || (c >= 0xE0100 && c <= 0xE01EF);
}

} // namespace

// Every outcome is cached, misses included, so a character is rasterised at most once per atlas.
// The returned reference survives later insertions, because unordered_map does not move its
// elements when it rehashes.
const Glyph &FontAtlas::Get(char32_t codePoint) {
    if (auto found = _glyphs.find(codePoint); found != _glyphs.end()) return found->second;

    Font::Bitmap bitmap;
    if (!_font.RasterizeInternal(_pixelSize, codePoint, bitmap)) {
        // an emoji's variation selector or joiner draws nothing, not a glyph of its own
        if (IsZeroWidth(codePoint)) return _glyphs.emplace(codePoint, Glyph{}).first->second;
        // a face without the character (or no face at all) still spaces text
        // like one: a space stays blank, the rest show the box
        if (codePoint == U' ' && !_font.Loaded()) {
            Glyph blank;
            blank.advance = _pixelSize * 0.3f;
            return _glyphs.emplace(codePoint, blank).first->second;
        }
        return _glyphs.emplace(codePoint, _missing).first->second;
    }
    Glyph glyph;
    // A glyph without ink, such as a space, takes no atlas room but keeps its advance.
    if (bitmap.width > 0 && bitmap.height > 0) {
        glm::ivec2 at;
        if (!Reserve(bitmap.width, bitmap.height, at)) {
            if (!_warnedFull) {
                Log::Warn("Font '{}' at {}px: the glyph atlas is full; further characters show as boxes", _font.Path(),
                          _pixelSize);
                _warnedFull = true;
            }
            return _glyphs.emplace(codePoint, _missing).first->second;
        }
        glyph = Place(bitmap.coverage, bitmap.width, bitmap.height, bitmap.pitch, at);
    }
    glyph.bearing = {static_cast<float>(bitmap.left), static_cast<float>(bitmap.top)};
    glyph.advance = bitmap.advance;
    glyph.index = bitmap.index;
    return _glyphs.emplace(codePoint, glyph).first->second;
}

float FontAtlas::Kerning(const Glyph &left, const Glyph &right) const {
    // The box and fallback glyphs carry index 0, for which the font answers zero.
    return _font.KerningInternal(_pixelSize, left.index, right.index);
}

bool FontAtlas::Upload() {
    if (!_dirty) return false;
    _texture->SetPixels(_pixels);
    _dirty = false;
    ++_uploads;
    return true;
}

} // namespace Engine
