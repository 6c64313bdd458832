#pragma once

#include "kit/DynamicDictionary.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quorv::GamedevKit::IO {

// The kit's gateway between text, bytes, files and the loosely typed
// dictionary. Files are read whole and written atomically (Engine::WholeFile).
//
// Written JSON is compact, members in insertion order. Strings escape the
// quotation mark, the reverse solidus and every control character (U+0000 …
// U+001F, U+007F … U+009F; \b \f \n \r \t in short form, the rest as \u00xx);
// everything else, letters outside ASCII included, is written as UTF-8.
// Integers are written in decimal. A 32-bit float is written in general form
// with 7 significant digits, or 9 when 7 do not read back to the same float,
// with ".0" appended when the text has neither a decimal point nor an
// exponent (1 → 1.0, 1e-05 → 1E-05); JSON has no NaN or infinity, so those are
// written as null.
class Serializer {
public:
    using Dictionary = DataStructures::DynamicDictionary<std::string>;
    // What ToJson writes: an object of text, null, integers, 32-bit floats,
    // booleans, arrays and objects, members in insertion order.
    using Document =
        nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

    static constexpr std::size_t kDocumentLimit = 1024 * 1024; // bytes a document may have when read

    // Makes the folder with its parents when it does not exist; false with the reason.
    static bool CreateDirectory(const std::string &path, std::string &reason);

    // The whole file as UTF-8 text: a leading byte-order mark dropped, bytes
    // that are not UTF-8 replaced (see ToJson(bytes); `repaired` tells whether
    // any were). False with the reason when the file cannot be read or holds
    // more than `limit` bytes.
    static bool Read(const std::string &path, std::string &text, bool &repaired, std::string &reason,
                     std::size_t limit = kDocumentLimit);

    // A JSON object as a dictionary: strings as text, integers as 64-bit
    // integers (unsigned ones above the signed range as 64-bit unsigned),
    // other numbers as doubles, booleans, null as none, arrays as sequences of
    // the same, nested objects as the parsed JSON (nlohmann::json). Throws
    // std::invalid_argument, saying where, for text that is not JSON, JSON
    // that is not an object, or arrays nested deeper than kDeepestNesting.
    // An escape of half a surrogate pair on its own ("\ud800") is read as
    // U+FFFD, as a byte that is not UTF-8 is (ToJson(bytes)); the overload
    // sets `repaired` when there was one and leaves it as it is otherwise.
    static Dictionary ToDictionary(std::string_view json);
    static Dictionary ToDictionary(std::string_view json, bool &repaired);
    static constexpr int kDeepestNesting = 64;

    // UTF-8 bytes of the text, without a byte-order mark.
    static std::vector<std::uint8_t> ToBytes(const std::string &data);
    // The bytes as UTF-8 text. A sequence that is not UTF-8 (a stray byte, a
    // truncated or overlong sequence, a surrogate, a code point past U+10FFFF)
    // becomes U+FFFD, so the text is always valid.
    static std::string ToJson(const std::vector<std::uint8_t> &bytes);
    // As above; `repaired` tells whether anything was replaced.
    static std::string ToJson(std::string_view bytes, bool &repaired);
    // Compact JSON text of the document (see the class comment).
    static std::string ToJson(const Document &dictionary);

    // Creates or replaces the file with the text, UTF-8 without byte-order
    // mark, atomically; false with the reason, the old file untouched.
    static bool Write(const std::string &path, const std::string &data, std::string &reason);

    // Whether the bytes are UTF-8 throughout.
    static bool IsUtf8(std::string_view bytes);
    // The float in the form described above.
    static std::string FloatText(float value);
};

} // namespace Quorv::GamedevKit::IO
