/*
 * Converts identifiers between text and sixteen bytes kept in text order. TryParse trims the text,
 * picks a reader by length and first character, and lets it fill a local array that reaches the
 * caller's value only on success; Parse wraps it and throws instead. Wide groups are split most
 * significant byte first, so ToString prints the bytes straight through and comparing two values
 * orders them as their canonical texts would.
 */
#include "kit/GuidValue.h"

#include <stdexcept>

namespace Quorv::GamedevKit::Core {

namespace {

// A fixed ASCII set, so the answer does not change with the locale as std::isspace can.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// 32 hex digits, optionally with hyphens at the four group boundaries.
bool ParseDigits(std::string_view text, bool hyphenated, std::array<std::uint8_t, 16> &bytes) {
    // `pos` counts characters, hyphens included, while `nibble` counts digits only, so 8, 13, 18
    // and 23 are character positions.
    std::size_t pos = 0;
    int nibble = 0;
    for (char c : text) {
        if (hyphenated && (pos == 8 || pos == 13 || pos == 18 || pos == 23)) {
            if (c != '-') return false;
            ++pos;
            continue;
        }
        const int digit = HexDigit(c);
        if (digit < 0) return false;
        // Callers pass exactly 32 or 36 characters, which keeps this index within the 16 bytes.
        auto &byte = bytes[static_cast<std::size_t>(nibble / 2)];
        // The first digit of a pair overwrites the byte with its high half and the second adds the
        // low half: "3f" gives 0x30, then 0x3f.
        byte = static_cast<std::uint8_t>(nibble % 2 == 0 ? digit << 4 : byte | digit);
        ++nibble;
        ++pos;
    }
    return nibble == 32;
}

// Reads the {0x…,0x…,0x…,{0x…,…}} form, white space anywhere in it allowed.
class HexGroupReader {
public:
    explicit HexGroupReader(std::string_view text) {
        for (char c : text) {
            if (!IsSpace(c)) _text.push_back(c);
        }
    }

    bool Expect(char c) {
        if (_pos >= _text.size() || _text[_pos] != c) return false;
        ++_pos;
        return true;
    }

    // "0x" then 1 … maxDigits hex digits.
    bool Number(std::size_t maxDigits, std::uint32_t &value) {
        if (!Expect('0')) return false;
        if (!Expect('x') && !Expect('X')) return false;
        value = 0;
        std::size_t digits = 0;
        while (_pos < _text.size() && HexDigit(_text[_pos]) >= 0) {
            // Leading zeros count too, so 0x001 is refused where two digits are allowed. With at
            // most 8 digits the shift loses nothing from 32 bits.
            if (++digits > maxDigits) return false;
            value = (value << 4) | static_cast<std::uint32_t>(HexDigit(_text[_pos]));
            ++_pos;
        }
        return digits > 0;
    }

    bool AtEnd() const { return _pos == _text.size(); }

private:
    std::string _text;
    std::size_t _pos = 0;
};

bool ParseHexGroups(std::string_view text, std::array<std::uint8_t, 16> &bytes) {
    HexGroupReader reader(text);
    std::uint32_t a = 0, b = 0, c = 0;
    if (!reader.Expect('{') || !reader.Number(8, a) || !reader.Expect(',') || !reader.Number(4, b) ||
        !reader.Expect(',') || !reader.Number(4, c) || !reader.Expect(',') || !reader.Expect('{'))
        return false;
    // Shifts of 24, 16, 8 and 0: 0x3f2504e0 becomes 3f 25 04 e0.
    for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(a >> (24 - 8 * i));
    bytes[4] = static_cast<std::uint8_t>(b >> 8);
    bytes[5] = static_cast<std::uint8_t>(b);
    bytes[6] = static_cast<std::uint8_t>(c >> 8);
    bytes[7] = static_cast<std::uint8_t>(c);
    for (std::size_t i = 0; i < 8; ++i) {
        std::uint32_t byte = 0;
        if (i > 0 && !reader.Expect(',')) return false;
        if (!reader.Number(2, byte)) return false;
        bytes[8 + i] = static_cast<std::uint8_t>(byte);
    }
    // One brace closes the inner group of eight, the other the whole; anything after them fails
    // the parse.
    return reader.Expect('}') && reader.Expect('}') && reader.AtEnd();
}

} // namespace

GuidValue::GuidValue(std::uint32_t a, std::uint16_t b, std::uint16_t c, const std::array<std::uint8_t, 8> &d) {
    for (int i = 0; i < 4; ++i) _bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(a >> (24 - 8 * i));
    _bytes[4] = static_cast<std::uint8_t>(b >> 8);
    _bytes[5] = static_cast<std::uint8_t>(b);
    _bytes[6] = static_cast<std::uint8_t>(c >> 8);
    _bytes[7] = static_cast<std::uint8_t>(c);
    for (std::size_t i = 0; i < 8; ++i) _bytes[8 + i] = d[i];
}

bool GuidValue::TryParse(std::string_view text, GuidValue &value) {
    text = Trim(text);
    // Filled in place of `value`, which stays untouched when a reader gives up halfway.
    std::array<std::uint8_t, 16> bytes{};
    bool parsed = false;
    if (text.size() == 32) {
        parsed = ParseDigits(text, false, bytes);
    } else if (text.size() == 36) {
        parsed = ParseDigits(text, true, bytes);
    } else if (text.size() == 38 &&
               ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
        parsed = ParseDigits(text.substr(1, 36), true, bytes);
    }
    // The shortest group form has 47 characters, so its length matches none of the branches above
    // and the opening brace selects it here.
    if (!parsed && !text.empty() && text.front() == '{') parsed = ParseHexGroups(text, bytes);
    if (!parsed) return false;
    value._bytes = bytes;
    return true;
}

GuidValue GuidValue::Parse(std::string_view text) {
    GuidValue value;
    if (!TryParse(text, value)) {
        throw std::invalid_argument("not an identifier: \"" + std::string(text) +
                                    "\" (expected 32 hex digits, e.g. 3f2504e0-4f89-11d3-9a0c-0305e82c3301)");
    }
    return value;
}

std::string GuidValue::ToString() const {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < 16; ++i) {
        // These are byte indexes: runs of 4, 2, 2, 2 and 6 bytes print as 8-4-4-4-12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(Digits[_bytes[i] >> 4]);
        text.push_back(Digits[_bytes[i] & 0x0f]);
    }
    return text;
}

std::size_t GuidValue::Hash() const {
    // FNV-1a: cheap, and every byte counts.
    std::uint64_t hash = 14695981039346656037ull;
    for (std::uint8_t byte : _bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    // Where size_t has 32 bits, the cast keeps the low half of the hash.
    return static_cast<std::size_t>(hash);
}

} // namespace Quorv::GamedevKit::Core
