/*
 * Moves JSON between files, bytes and dictionaries, mending broken characters instead of refusing
 * the text. Read loads a whole file and passes it through ToJson, which replaces bytes that are
 * not UTF-8. ToDictionary replaces lone surrogate escapes, checks syntax and depth in one pass,
 * and only then builds the document and converts its members. In the other direction, ToJson walks
 * a Document and appends compact text with its own escapes and number format. File and folder
 * calls report failure as false with a reason, while ToDictionary throws.
 */
#include "kit/Serializer.h"

#include "engine/files/WholeFile.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace Quorv::GamedevKit::IO {

namespace {

using DataStructures::DynamicValue;
using Json = nlohmann::json;

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// Length of the well-formed UTF-8 sequence at the start of `bytes`, or 0 when
// there is none (the first byte is then replaced on its own, and so is each
// byte of a truncated sequence after it that cannot start one).
std::size_t SequenceLength(std::string_view bytes) {
    const auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // Needs at least one byte, since the first is read before the size is tested. The unsigned
    // cast matters where char is signed and bytes from 0x80 up would compare as negative.
    const unsigned char lead = at(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;  // no overlong forms
        if (lead == 0xED) high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F; // nothing past U+10FFFF
    } else {
        // Continuation bytes, 0xC0 and 0xC1 (which could only start overlong forms) and everything
        // above 0xF4 cannot start a sequence.
        return 0;
    }
    // The size is tested first, so a sequence cut off at the end is refused without reading past
    // it.
    if (bytes.size() < length || at(1) < low || at(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (at(i) < 0x80 || at(i) > 0xBF) return 0;
    return length;
}

std::string Repair(std::string_view bytes, bool &repaired) {
    repaired = false;
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = SequenceLength(bytes);
        if (length == 0) {
            text += kReplacement;
            repaired = true;
            // Going on one byte later keeps the good text that follows: E2 82 41 becomes two
            // replacement characters and an A.
            bytes.remove_prefix(1);
            continue;
        }
        text.append(bytes.substr(0, length));
        bytes.remove_prefix(length);
    }
    return text;
}

void AppendString(std::string &out, std::string_view text) {
    bool repaired = false;
    // From here on the text is well-formed, so the loop below can copy multi-byte sequences byte
    // by byte. The repair is not reported to the caller.
    const std::string valid = Serializer::IsUtf8(text) ? std::string(text) : Repair(text, repaired);
    out.push_back('"');
    for (std::size_t i = 0; i < valid.size(); ++i) {
        const auto c = static_cast<unsigned char>(valid[i]);
        switch (c) {
        case '"':
            out += "\\\"";
            // Continues the for loop, not the switch, so an escaped character skips the general
            // output below.
            continue;
        case '\\':
            out += "\\\\";
            continue;
        case '\b':
            out += "\\b";
            continue;
        case '\f':
            out += "\\f";
            continue;
        case '\n':
            out += "\\n";
            continue;
        case '\r':
            out += "\\r";
            continue;
        case '\t':
            out += "\\t";
            continue;
        default:
            break;
        }
        if (c < 0x20 || c == 0x7F) {
            out += fmt::format("\\u{:04x}", c);
        } else if (c == 0xC2 && i + 1 < valid.size() && static_cast<unsigned char>(valid[i + 1]) <= 0x9F) {
            // U+0080 … U+009F, the second block of control characters
            out += fmt::format("\\u{:04x}", static_cast<unsigned char>(valid[i + 1]));
            // The second byte equals the code point (C2 85 is U+0085), so one escape stands for
            // both bytes and the second is skipped.
            ++i;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    out.push_back('"');
}

// Calls itself for each element and member and adds no white space. Members come out in the order
// the Document iterates them.
void AppendValue(std::string &out, const Serializer::Document &value) {
    using Type = Serializer::Document::value_t;
    switch (value.type()) {
    case Type::null:
    case Type::discarded:
        out += "null";
        return;
    case Type::boolean:
        out += value.get<bool>() ? "true" : "false";
        return;
    case Type::number_integer:
        out += fmt::format("{}", value.get<std::int64_t>());
        return;
    case Type::number_unsigned:
        out += fmt::format("{}", value.get<std::uint64_t>());
        return;
    case Type::number_float: {
        const float f = value.get<float>();
        // Tested after the narrowing to float. JSON has no infinity or NaN, so those are written
        // as null.
        out += std::isfinite(f) ? Serializer::FloatText(f) : "null";
        return;
    }
    case Type::string:
        AppendString(out, value.get_ref<const std::string &>());
        return;
    case Type::array: {
        out.push_back('[');
        bool first = true;
        for (const auto &element : value) {
            if (!first) out.push_back(',');
            first = false;
            AppendValue(out, element);
        }
        out.push_back(']');
        return;
    }
    case Type::object: {
        out.push_back('{');
        bool first = true;
        for (const auto &[key, member] : value.items()) {
            if (!first) out.push_back(',');
            first = false;
            AppendString(out, key);
            out.push_back(':');
            AppendValue(out, member);
        }
        out.push_back('}');
        return;
    }
    case Type::binary:
        out += "null";
        return; // never made by the game
    }
}

// Checks nesting before the document is built, so a file of a million
// brackets is refused without building a million arrays.
class DepthCheck : public nlohmann::json_sax<Json> {
public:
    // Scalars and keys do not change the depth. A callback that answers true lets the parser go
    // on; false ends the parse.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t &) override { return true; }
    bool string(string_t &) override { return true; }
    bool binary(binary_t &) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t &) override { return true; }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &error) override {
        _error = error.what();
        // "[json.exception.parse_error.101] parse error at …": the tag says nothing to a reader
        if (const auto end = _error.find("] "); _error.starts_with("[json.") && end != std::string::npos)
            _error.erase(0, end + 2);
        return false;
    }

    const std::string &Error() const { return _error; }

private:
    bool Enter() {
        // Objects and arrays share one count, raised before the test: exactly kDeepestNesting open
        // levels pass and the next one is refused.
        if (++_depth <= Serializer::kDeepestNesting) return true;
        // Set here because a parse stopped by a callback does not go through parse_error.
        _error = fmt::format("it nests more than {} levels deep", Serializer::kDeepestNesting);
        return false;
    }
    bool Leave() {
        --_depth;
        return true;
    }

    int _depth = 0;
    std::string _error;
};

DynamicValue Convert(const Json &value) {
    switch (value.type()) {
    case Json::value_t::string:
        return DynamicValue(value.get<std::string>());
    case Json::value_t::boolean:
        return DynamicValue(value.get<bool>());
    case Json::value_t::number_integer:
        return DynamicValue(value.get<std::int64_t>());
    case Json::value_t::number_unsigned: {
        const auto u = value.get<std::uint64_t>();
        // The parser reports non-negative integers as unsigned, so those that fit are made signed
        // and 5 and -5 end up as the same kind. Only values above 9223372036854775807 stay
        // unsigned.
        if (std::in_range<std::int64_t>(u)) return DynamicValue(static_cast<std::int64_t>(u));
        return DynamicValue(u);
    }
    case Json::value_t::number_float:
        return DynamicValue(value.get<double>());
    case Json::value_t::array: {
        DynamicValue::Sequence elements;
        elements.reserve(value.size());
        for (const Json &element : value) elements.push_back(Convert(element));
        return DynamicValue(std::move(elements));
    }
    case Json::value_t::object:
        // An object is handed over whole as JSON, unlike an array, whose elements are converted
        // one by one here.
        return DynamicValue(value);
    default:
        // JSON null ends up here and becomes a default DynamicValue.
        return DynamicValue();
    }
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The code unit of a "\uXXXX" escape at `at`, or -1 when there is none.
int EscapedUnit(std::string_view json, std::size_t at) {
    // The length is tested before any character is read, so `at` may lie past the end, as it can
    // when the second half of a pair is looked for.
    if (at + 6 > json.size() || json[at] != '\\' || json[at + 1] != 'u') return -1;
    int unit = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        if (!IsHex(json[i])) return -1;
        // Setting bit 0x20 turns A to F into lower case and leaves a to f alone: 'D' becomes 'd',
        // which gives 13.
        unit = unit * 16 + (json[i] <= '9' ? json[i] - '0' : (json[i] | 0x20) - 'a' + 10);
    }
    return unit;
}

// The JSON reader refuses a "\uXXXX" escape of half a surrogate pair on its
// own, which would cost a whole document for one bad string; such escapes
// become "\ufffd" first, as bytes that are not UTF-8 become U+FFFD. Answers
// the text unchanged (and copies nothing) when there is none.
std::string_view ReplaceLoneSurrogates(std::string_view json, std::string &copy, bool &replaced) {
    replaced = false;
    bool inString = false;
    std::size_t copied = 0; // of `json`, into `copy`
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (!inString) {
            inString = c == '"';
            continue;
        }
        if (c == '"') {
            inString = false;
            continue;
        }
        if (c != '\\') continue;
        const int unit = EscapedUnit(json, i);
        if (unit < 0xD800 || unit > 0xDFFF) {
            ++i; // the escaped character, a quotation mark or a reverse solidus among them
            continue;
        }
        // Only a high half, D800 to DBFF, can open a pair. A low half met here has no partner
        // before it and goes on to be replaced.
        if (unit <= 0xDBFF) {
            const int low = EscapedUnit(json, i + 6);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Together with the loop's own step this passes the twelve characters of both
                // escapes.
                i += 11; // a whole pair
                continue;
            }
        }
        if (!replaced) copy.reserve(json.size());
        replaced = true;
        copy.append(json.substr(copied, i - copied));
        copy += "\\ufffd";
        // `copied` moves just past the six-character escape, and i += 5 plus the loop's step
        // arrives at the same place.
        copied = i + 6;
        i += 5;
    }
    // The answer is a view into `json` or into `copy`, so whichever it points at must outlive it.
    if (!replaced) return json;
    copy.append(json.substr(copied));
    return copy;
}

} // namespace

bool Serializer::CreateDirectory(const std::string &path, std::string &reason) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return true;
    // create_directories also answers false when there was nothing left to create, for example if
    // the folder appeared after the test above. Only false together with an error is a failure.
    if (!std::filesystem::create_directories(path, error) && error) {
        reason = fmt::format("cannot create the folder {}: {}", path, error.message());
        return false;
    }
    return true;
}

bool Serializer::Read(const std::string &path, std::string &text, bool &repaired, std::string &reason,
                      std::size_t limit) {
    std::string bytes;
    // On failure `text` and `repaired` keep the values they had.
    if (!Engine::WholeFile::Read(path, bytes, reason, limit, Engine::WholeFile::ByteOrderMark::Skip)) return false;
    text = ToJson(bytes, repaired);
    return true;
}

Serializer::Dictionary Serializer::ToDictionary(std::string_view json) {
    bool repaired = false;
    return ToDictionary(json, repaired);
}

Serializer::Dictionary Serializer::ToDictionary(std::string_view text, bool &repaired) {
    std::string copy;
    bool replaced = false;
    const std::string_view json = ReplaceLoneSurrogates(text, copy, replaced);
    // Only raised here, not cleared, so a flag already set by Read survives. The caller must start
    // it at a known value.
    repaired = repaired || replaced;
    DepthCheck check;
    if (!Json::sax_parse(json, &check))
        throw std::invalid_argument(check.Error().empty() ? std::string("it is not JSON") : check.Error());
    // Parses the same mended text that just passed the check, so syntax and depth are already
    // settled.
    const Json parsed = Json::parse(json);
    // A bare array, string or number is valid JSON and gets this far, but has no members to put in
    // a dictionary.
    if (!parsed.is_object())
        throw std::invalid_argument(fmt::format("it holds a JSON {}, not an object", parsed.type_name()));
    Dictionary dictionary;
    // The library's default object type sorts its keys, so members are set in key order rather
    // than file order.
    for (const auto &[key, value] : parsed.items()) dictionary.Set(key, Convert(value));
    return dictionary;
}

std::vector<std::uint8_t> Serializer::ToBytes(const std::string &data) {
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

std::string Serializer::ToJson(const std::vector<std::uint8_t> &bytes) {
    bool repaired = false;
    return ToJson(std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()), repaired);
}

std::string Serializer::ToJson(std::string_view bytes, bool &repaired) {
    // Unlike ToDictionary, this overwrites the flag either way. Sound text is copied without the
    // repair pass.
    if (IsUtf8(bytes)) {
        repaired = false;
        return std::string(bytes);
    }
    return Repair(bytes, repaired);
}

std::string Serializer::ToJson(const Document &dictionary) {
    std::string out;
    AppendValue(out, dictionary);
    return out;
}

bool Serializer::Write(const std::string &path, const std::string &data, std::string &reason) {
    return Engine::WholeFile::Write(path, data, reason);
}

bool Serializer::IsUtf8(std::string_view bytes) {
    // Empty text counts as UTF-8.
    while (!bytes.empty()) {
        const std::size_t length = SequenceLength(bytes);
        if (length == 0) return false;
        bytes.remove_prefix(length);
    }
    return true;
}

std::string Serializer::FloatText(float value) {
    // Expects a finite value, which AppendValue makes sure of. Seven digits are tried first, and
    // nine, enough to identify any float, are used when those do not read back the same. 0.1 stays
    // 0.1, but 16777216 first gives 1.677722E+07, which reads back as 16777220, so it becomes
    // 16777216.
    std::string text = fmt::format("{:.7G}", value);
    float back = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), back);
    if (error != std::errc() || end != text.data() + text.size() || back != value) text = fmt::format("{:.9G}", value);
    // Marks whole numbers as floating point, so 5 is written as 5.0 and a reader does not take it
    // for an integer.
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
    return text;
}

} // namespace Quorv::GamedevKit::IO
