#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine {

class FontAtlas;

// A TrueType face and its glyph atlases, one per pixel size, each built on
// first use. Characters the face lacks (emoji, symbols) come from fallback
// faces, in the order added; one no face has shows as a single replacement
// glyph (U+FFFD, or a box when no face has that either), and zero-width
// marks (variation selectors, joiners) show as nothing. A face that cannot
// be read is logged; its text then shows the box for every character.
class Font {
public:
    static constexpr const char *kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char *kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // Emoji and symbols DejaVu lacks, as plain outlines (fonts-symbola).
    static constexpr const char *kSymbolPath = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";
    static constexpr int kMaxPixelSize = 256;

    explicit Font(std::string path);
    Font(const Font &) = delete;
    Font &operator=(const Font &) = delete;
    ~Font();

    const std::string &Path() const { return _path; }
    bool Loaded() const { return _face != nullptr; }
    // A face asked for characters this one lacks; false, logged once, when it cannot be read.
    bool AddFallback(const std::string &path);
    int FallbackCount() const { return static_cast<int>(_fallbacks.size()); }
    FontAtlas &Atlas(int pixelSize); // clamped to 1..kMaxPixelSize

    // For the atlases. Metrics are in pixels at `pixelSize`.
    struct LineMetrics {
        float ascender = 0.0f;  // above the baseline
        float descender = 0.0f; // below it, negative
        float lineHeight = 0.0f;
    };
    struct Bitmap {
        const std::uint8_t *coverage = nullptr; // rows top first, valid until the next call
        int width = 0;
        int height = 0;
        int pitch = 0;
        int left = 0; // from the pen to the bitmap's left edge
        int top = 0;  // from the baseline up to the bitmap's top edge
        float advance = 0.0f;
        std::uint32_t index = 0; // the face's glyph index; 0 for a fallback face's, which never kerns
    };
    LineMetrics MetricsInternal(int pixelSize);
    // False when the face has no glyph for the code point.
    bool RasterizeInternal(int pixelSize, char32_t codePoint, Bitmap &out);
    float KerningInternal(int pixelSize, std::uint32_t leftIndex, std::uint32_t rightIndex);

private:
    struct Fallback {
        FT_FaceRec_ *face = nullptr;
        int selectedSize = 0;
    };
    bool SelectSize(int pixelSize);
    static bool SelectSize(FT_FaceRec_ *face, int &selectedSize, int pixelSize);
    static bool Render(FT_FaceRec_ *face, std::uint32_t index, Bitmap &out);

    std::string _path;
    FT_LibraryRec_ *_library = nullptr;
    FT_FaceRec_ *_face = nullptr;
    int _selectedSize = 0;
    bool _hasKerning = false;
    std::vector<Fallback> _fallbacks;
    std::vector<std::unique_ptr<FontAtlas>> _atlases;
};

} // namespace Engine
