/*
 * Draws a small square picture for a player without loading an image. Make starts from a fully
 * transparent pixel buffer, paints a disc in a colour picked by hashing the player id, stamps the
 * initials over it from the debug font's bitmaps, and hands the buffer to a new texture. The disc
 * has to come first, because a later write simply replaces the pixel.
 */
#include "engine/services/ProfilePicture.h"

#include "engine/render/DebugFont.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <vector>

namespace Engine {

namespace {

constexpr int kGlyphScale = 4; // screen pixels per font pixel

// Saturated colours that keep white initials readable.
constexpr std::array<std::array<std::uint8_t, 3>, 8> kDiscColours{{
    {{211, 47, 47}},
    {{194, 24, 91}},
    {{123, 31, 162}},
    {{48, 63, 159}},
    {{2, 119, 189}},
    {{0, 121, 107}},
    {{56, 142, 60}},
    {{230, 81, 0}},
}};

// 32-bit FNV-1a, wrapping on overflow. Unlike std::hash it gives the same value on every platform
// and run, so an id keeps its colour.
std::uint32_t Fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

// Takes an unsigned char because std::isalnum is undefined for the negative values a plain char
// can hold.
bool Shown(unsigned char c) { return std::isalnum(c) != 0; }

} // namespace

std::string ProfilePicture::Initials(std::string_view displayName) {
    std::string initials;
    bool atWordStart = true;
    for (unsigned char c : displayName) {
        if (!Shown(c)) {
            // bytes of other scripts neither start nor break a word
            if (c < 0x80) atWordStart = true;
            continue;
        }
        // "ann lee" gives "AL" and "Jean-Luc" gives "JL", since the hyphen is ASCII and ends a
        // word.
        if (atWordStart) initials.push_back(static_cast<char>(std::toupper(c)));
        atWordStart = false;
        if (initials.size() == 2) break;
    }
    return initials.empty() ? "?" : initials;
}

std::unique_ptr<Texture> ProfilePicture::Make(std::string_view displayName, std::string_view playerId) {
    auto texture = std::make_unique<Texture>(kSize, kSize, "ProfilePicture");
    const auto &colour = kDiscColours[Fnv1a(playerId) % kDiscColours.size()];
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSize * kSize * 4), 0);
    // The index is not checked: x and yDown must lie in 0..kSize-1, so a larger glyph scale must
    // still leave room for two letters.
    auto put = [&](int x, int yDown, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        const int row = kSize - 1 - yDown; // rows are stored bottom first
        const std::size_t i = static_cast<std::size_t>((row * kSize + x) * 4);
        rgba[i] = r;
        rgba[i + 1] = g;
        rgba[i + 2] = b;
        rgba[i + 3] = 255;
    };

    const float centre = (kSize - 1) * 0.5f;
    // With centre 31.5 and radius 32, the edge pixel (0, 31) is inside (992.5 against 1024) and
    // the corner (0, 0) stays transparent.
    const float radius = kSize * 0.5f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = x - centre, dy = y - centre;
            if (dx * dx + dy * dy <= radius * radius) put(x, y, colour[0], colour[1], colour[2]);
        }

    const std::string initials = Initials(displayName);
    const int count = static_cast<int>(initials.size());
    // The gap after the last letter is taken off, otherwise the text would sit left of centre.
    const int width = (count * DebugFont::kAdvance - (DebugFont::kAdvance - DebugFont::kGlyphWidth)) * kGlyphScale;
    const int left = (kSize - width) / 2;
    const int top = (kSize - DebugFont::kGlyphHeight * kGlyphScale) / 2;
    for (int n = 0; n < count; ++n) {
        const int glyph = DebugFont::GlyphIndex(initials[static_cast<std::size_t>(n)]);
        for (int gy = 0; gy < DebugFont::kGlyphHeight; ++gy)
            for (int gx = 0; gx < DebugFont::kGlyphWidth; ++gx) {
                if (!DebugFont::IsSet(glyph, gx, gy)) continue;
                for (int sy = 0; sy < kGlyphScale; ++sy)
                    for (int sx = 0; sx < kGlyphScale; ++sx)
                        put(left + (n * DebugFont::kAdvance + gx) * kGlyphScale + sx, top + gy * kGlyphScale + sy, 255,
                            255, 255);
            }
    }
    texture->SetPixels(std::move(rgba));
    return texture;
}

} // namespace Engine
