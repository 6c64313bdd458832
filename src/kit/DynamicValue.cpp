/*
 * Converts one stored variant to a float, a 32-bit integer, text or an array of texts without
 * changing the stored value. Each scalar conversion visits the variant and picks its branch at
 * compile time from the stored type. Stored text goes on to the parsers, which trim blanks, drop
 * one plus sign and demand that the rest be a number. Arrays are built on the text conversion, one
 * element at a time. Unsuitable types meet in one throwing helper that names the stored kind.
 */
#include "kit/DynamicValue.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Quorv::GamedevKit::DataStructures {

namespace {

// Names in the order of DynamicValue::Storage.
constexpr std::string_view KindNames[] = {
    "none",   "bool",  "int8",   "uint8", "int16", "uint16", "int32", "uint32",     "int64",    "uint64",  "int64",
    "uint64", "float", "double", "text",  "vec2",  "vec3",   "vec4",  "text array", "sequence", "pointer", "other",
};

// The result is a view into the caller's characters, so that string must outlive it. Blank text
// gives an empty view, which from_chars later refuses as a format error.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

// A leading '+' is allowed (from_chars only takes '-'), but not "+-5".
bool StripPlus(std::string_view &text) {
    // Text without a plus passes unchanged, empty text included. For "++5" one plus goes and
    // from_chars refuses the other.
    if (text.empty() || text.front() != '+') return true;
    text.remove_prefix(1);
    // A lone "+" fails here too, since nothing is left to parse.
    return !text.empty() && text.front() != '-';
}

[[noreturn]] void ThrowFormatError(std::string_view text, std::string_view wanted) {
    throw std::invalid_argument(fmt::format("text \"{}\" does not hold {}", text, wanted));
}

[[noreturn]] void ThrowOverflow(std::string_view what) {
    throw std::overflow_error(fmt::format("{} does not fit a 32-bit integer", what));
}

// Range is judged as a double before narrowing, so "1e400" throws overflow_error.
float ParseFloat(const std::string &stored) {
    std::string_view text = Trim(stored);
    if (!StripPlus(text)) ThrowFormatError(stored, "a number");
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        throw std::overflow_error(fmt::format("\"{}\" is out of range", stored));
    // Parsing stops at the first character that does not fit, so "12abc" succeeds with 12;
    // comparing the end pointer is what rejects it.
    if (error != std::errc() || end != text.data() + text.size()) ThrowFormatError(stored, "a number");
    return static_cast<float>(value);
}

// Only a plain decimal integer passes: "12.0" and "1e3" stop at the point and the "e" and throw,
// though ParseFloat takes both. "2147483648" is one too many and throws overflow_error.
std::int32_t ParseInt(const std::string &stored) {
    std::string_view text = Trim(stored);
    if (!StripPlus(text)) ThrowFormatError(stored, "an integer");
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) ThrowOverflow(fmt::format("\"{}\"", stored));
    if (error != std::errc() || end != text.data() + text.size()) ThrowFormatError(stored, "an integer");
    return value;
}

std::int32_t RoundToInt(double value) {
    // NaN compares false with both limits below and would otherwise reach the cast.
    if (std::isnan(value)) ThrowOverflow("NaN");
    // nearbyint under the default rounding mode sends halves to the even neighbour.
    const double rounded = std::nearbyint(value);
    // The limits apply to the rounded value: 2147483647.4 becomes 2147483647 and fits, while
    // 2147483647.5 becomes 2147483648 and throws.
    if (rounded < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        ThrowOverflow(fmt::format("{}", value));
    return static_cast<std::int32_t>(rounded);
}

} // namespace

std::string_view DynamicValue::KindNameAt(std::size_t index) {
    // Only the number of names is checked, not their order, so a new alternative in Storage needs
    // its name at the same position.
    static_assert(std::size(KindNames) == std::variant_size_v<Storage>, "one name per stored kind");
    return KindNames[index];
}

std::string_view DynamicValue::KindName() const { return KindNameAt(_value.index()); }

// Never returning lets the visitors below end a branch without a value. A stored vec3 read as a
// float gives "stored value is vec3, not a number".
void DynamicValue::ThrowTypeError(std::string_view wanted) const {
    throw std::invalid_argument(fmt::format("stored value is {}, not {}", KindName(), wanted));
}

float DynamicValue::ToFloat() const {
    return std::visit(
        [this](const auto &stored) -> float {
            using S = std::decay_t<decltype(stored)>;
            if constexpr (std::is_same_v<S, std::monostate>) {
                return 0.0f;
            } else if constexpr (std::is_same_v<S, bool>) {
                return stored ? 1.0f : 0.0f;
            } else if constexpr (std::is_arithmetic_v<S>) {
                // Large integers lose precision here: 16777217 reads as 16777216.
                return static_cast<float>(stored);
            } else if constexpr (std::is_same_v<S, std::string>) {
                return ParseFloat(stored);
            } else {
                ThrowTypeError("a number");
            }
        },
        _value);
}

std::int32_t DynamicValue::ToInt() const {
    return std::visit(
        [this](const auto &stored) -> std::int32_t {
            using S = std::decay_t<decltype(stored)>;
            if constexpr (std::is_same_v<S, std::monostate>) {
                return 0;
            } else if constexpr (std::is_same_v<S, bool>) {
                // This branch must precede the integral one, because bool counts as integral but
                // std::in_range does not accept it.
                return stored ? 1 : 0;
            } else if constexpr (std::is_integral_v<S>) {
                // in_range compares by mathematical value, so a huge unsigned number is not
                // mistaken for a negative one; a stored uint32 of 3000000000 throws.
                if (!std::in_range<std::int32_t>(stored)) ThrowOverflow(fmt::format("{}", stored));
                return static_cast<std::int32_t>(stored);
            } else if constexpr (std::is_floating_point_v<S>) {
                return RoundToInt(static_cast<double>(stored));
            } else if constexpr (std::is_same_v<S, std::string>) {
                return ParseInt(stored);
            } else {
                ThrowTypeError("a number");
            }
        },
        _value);
}

std::string DynamicValue::ToText() const {
    return std::visit(
        [this](const auto &stored) -> std::string {
            using S = std::decay_t<decltype(stored)>;
            if constexpr (std::is_same_v<S, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<S, bool>) {
                return stored ? "true" : "false";
            } else if constexpr (std::is_arithmetic_v<S>) {
                // The int8 and uint8 kinds print as numbers too: 65 gives "65", not "A".
                return fmt::format("{}", stored);
            } else if constexpr (std::is_same_v<S, std::string>) {
                return stored;
            } else {
                ThrowTypeError("a number or text");
            }
        },
        _value);
}

// Replaces the previous content of `texts`. None is refused here, although ToText accepts it as a
// single value.
void DynamicValue::ToStringArray(std::vector<std::string> &texts) const {
    if (const auto *stored = std::get_if<std::vector<std::string>>(&_value)) {
        texts = *stored;
        return;
    }
    const auto *sequence = std::get_if<Sequence>(&_value);
    if (sequence == nullptr) ThrowTypeError("a sequence");
    // Converted into a scratch array first so a bad element leaves `texts` untouched.
    std::vector<std::string> converted;
    converted.reserve(sequence->size());
    // Elements may differ in type: 1, none and true become "1", "" and "true". A nested sequence
    // or a vector makes ToText throw.
    for (const DynamicValue &element : *sequence) converted.push_back(element.ToText());
    texts = std::move(converted);
}

} // namespace Quorv::GamedevKit::DataStructures
