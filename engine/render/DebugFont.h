#pragma once

namespace Engine::DebugFont {

// A 5x7 bitmap font of printable ASCII for debug text. Glyph 0 is the space;
// characters outside ' ' … '~' show as a hollow box, the last glyph.
inline constexpr int kGlyphWidth = 5;  // font pixels
inline constexpr int kGlyphHeight = 7; // font pixels
inline constexpr int kAdvance = 6;     // font pixels from one glyph to the next
inline constexpr int kLineHeight = 9;  // font pixels from one line to the next
inline constexpr int kGlyphCount = 96;

int GlyphIndex(char c);
// Whether a font pixel of a glyph is set; x right, y down from its top-left.
bool IsSet(int glyph, int x, int y);

} // namespace Engine::DebugFont
