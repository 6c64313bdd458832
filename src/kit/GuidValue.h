#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Quorv::GamedevKit::Core {

// A 16-byte globally unique identifier value: a 32-bit group, two 16-bit
// groups and eight single bytes. The value behind SerializableGuid.
//
// Canonical text: 32 lower-case hex digits grouped 8-4-4-4-12 with hyphens,
// most significant digit first, e.g. 3f2504e0-4f89-11d3-9a0c-0305e82c3301.
// Parsing ignores case and surrounding white space and accepts the five
// standard forms: 32 digits; hyphenated; hyphenated in {} or (); and
// {0x…,0x…,0x…,{0x…,0x…,0x…,0x…,0x…,0x…,0x…,0x…}}.
class GuidValue {
public:
    GuidValue() = default; // all zero
    GuidValue(std::uint32_t a, std::uint16_t b, std::uint16_t c, const std::array<std::uint8_t, 8> &d);

    static bool TryParse(std::string_view text, GuidValue &value);
    // Throws std::invalid_argument for a text in none of the accepted forms.
    static GuidValue Parse(std::string_view text);

    std::string ToString() const;
    std::size_t Hash() const;
    bool IsEmpty() const { return *this == GuidValue{}; }

    // Bytes in text order: the three groups most significant byte first, then the eight bytes.
    const std::array<std::uint8_t, 16> &Bytes() const { return _bytes; }

    friend bool operator==(const GuidValue &, const GuidValue &) = default;
    friend auto operator<=>(const GuidValue &, const GuidValue &) = default;

private:
    std::array<std::uint8_t, 16> _bytes{};
};

} // namespace Quorv::GamedevKit::Core

template <> struct std::hash<Quorv::GamedevKit::Core::GuidValue> {
    std::size_t operator()(const Quorv::GamedevKit::Core::GuidValue &value) const noexcept { return value.Hash(); }
};
