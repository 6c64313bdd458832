/*
 * Converts between UTF-8 bytes and code points. Length and Offset step through the text with
 * Decode, so they count a malformed byte just as a decoding loop does, as one replacement
 * character. Decode reads the byte at the offset without a check, so callers must first test that
 * it is below the size.
 */
#include "engine/ui/Utf8.h"

namespace Engine::Utf8 {

char32_t Decode(std::string_view text, std::size_t &offset) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(offset);
    int extra = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        ++offset;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        ++offset;
        return kReplacement;
    }
    // The last byte needed sits at offset + extra: for a lone C3, 0 + 1 reaches the size of 1.
    if (offset + static_cast<std::size_t>(extra) >= text.size()) { // cut short
        ++offset;
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char next = byte(offset + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            // Only the lead is skipped, since the byte that broke the sequence may start a
            // character: C3 41 reads as U+FFFD, then A.
            ++offset;
            return kReplacement;
        }
        // Each following byte adds six bits: C3 A9 starts with 3 and ends as 0xE9.
        value = (value << 6) | (next & 0x3F);
    }
    // The least value that needs each length, by extra. C0 80 decodes to 0, below 0x80, and is
    // refused as overlong.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++offset;
        return kReplacement;
    }
    offset += static_cast<std::size_t>(extra) + 1;
    return value;
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) Decode(text, offset);
    return count;
}

std::size_t Offset(std::string_view text, std::size_t index) {
    std::size_t offset = 0;
    for (std::size_t i = 0; i < index && offset < text.size(); ++i) Decode(text, offset);
    return offset;
}

int Encode(char32_t codePoint, char out[4]) {
    if (codePoint < 0x80) {
        out[0] = static_cast<char>(codePoint);
        return 1;
    }
    if (codePoint < 0x800) {
        out[0] = static_cast<char>(0xC0 | (codePoint >> 6));
        out[1] = static_cast<char>(0x80 | (codePoint & 0x3F));
        return 2;
    }
    // Surrogates would otherwise fit the three-byte form below; Decode refuses them too.
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return 0;
    if (codePoint < 0x10000) {
        // 0x20AC becomes E2 82 AC.
        out[0] = static_cast<char>(0xE0 | (codePoint >> 12));
        out[1] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (codePoint & 0x3F));
        return 3;
    }
    if (codePoint > 0x10FFFF) return 0;
    out[0] = static_cast<char>(0xF0 | (codePoint >> 18));
    out[1] = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (codePoint & 0x3F));
    return 4;
}

} // namespace Engine::Utf8
