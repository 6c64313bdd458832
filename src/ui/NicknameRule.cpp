/*
 * Decodes a nickname code point by code point and stops at the first one that would draw
 * something.
 */
#include "ui/NicknameRule.h"

#include "engine/ui/Utf8.h"

namespace Quorv::Zindar::Windows {

namespace {

bool ShowsNothing(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true; // control characters
    return c == ' ' || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200F) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x2060 || c == 0x3000 || c == 0xFEFF;
}

} // namespace

bool NicknameRule::IsBlank(std::string_view nickname) {
    // Decode moves offset on, so the loop has no step; an empty name never enters it and counts as
    // blank.
    for (std::size_t offset = 0; offset < nickname.size();)
        if (!ShowsNothing(Engine::Utf8::Decode(nickname, offset))) return false;
    return true;
}

} // namespace Quorv::Zindar::Windows
