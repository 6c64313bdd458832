#pragma once

#include "kit/GuidValue.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Quorv::GamedevKit::Core {

// A 128-bit identifier that lives as text in authored records and in the save
// document but compares as a value. The text it was given is kept as given
// (StringGuid); conversion to text always answers the canonical lower-case
// form of the value.
//
// Authored data: a loader sets the text with SetStringGuid and then calls
// OnAfterDeserialize; a writer calls OnBeforeSerialize and then stores
// StringGuid. The save document instead writes ToString() and reads through
// the text constructor.
class SerializableGuid {
public:
    SerializableGuid() = default; // empty text, all-zero value
    explicit SerializableGuid(const GuidValue &value);
    // Throws std::invalid_argument when the text is in none of the accepted forms.
    explicit SerializableGuid(std::string_view text);

    std::string ToString() const { return _guid.ToString(); }
    const GuidValue &Value() const { return _guid; }
    explicit operator std::string() const { return ToString(); }
    operator const GuidValue &() const { return _guid; }

    bool Equals(const SerializableGuid &other) const { return _guid == other._guid; }
    friend bool operator==(const SerializableGuid &a, const SerializableGuid &b) { return a.Equals(b); }
    std::size_t GetHashCode() const { return _guid.Hash(); }

    // The text authored data stores, possibly not canonical or not an identifier at all.
    const std::string &StringGuid() const { return _stringGuid; }
    void SetStringGuid(std::string text) { _stringGuid = std::move(text); }

    // Before storing: a text that parses is replaced by the canonical text of
    // the value; any other text is kept.
    void OnBeforeSerialize();
    // After loading: the value is rebuilt from the text; a text that does not
    // parse gives the all-zero value.
    void OnAfterDeserialize();

private:
    std::string _stringGuid;
    GuidValue _guid;
};

} // namespace Quorv::GamedevKit::Core

template <> struct std::hash<Quorv::GamedevKit::Core::SerializableGuid> {
    std::size_t operator()(const Quorv::GamedevKit::Core::SerializableGuid &guid) const noexcept {
        return guid.GetHashCode();
    }
};
