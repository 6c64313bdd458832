#pragma once

#include <cstddef>
#include <string_view>

namespace Engine::Utf8 {

constexpr char32_t kReplacement = 0xFFFD;

// The code point at `offset`, moving `offset` past it. A malformed sequence
// reads as U+FFFD and moves one byte, so a broken string never stalls a loop.
char32_t Decode(std::string_view text, std::size_t &offset);
std::size_t Length(std::string_view text); // in code points
// The byte offset of code point `index`; the end when past it.
std::size_t Offset(std::string_view text, std::size_t index);
// Writes 1-4 bytes to `out`; answers how many (0 for a value no code point has).
int Encode(char32_t codePoint, char out[4]);

} // namespace Engine::Utf8
