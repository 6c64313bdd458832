// The identifier parser: a text either parses, and its canonical text parses
// back to the same value, or is refused by every entry point alike.
#include "FuzzCheck.h"
#include "kit/GuidValue.h"
#include "kit/SerializableGuid.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

using Quorv::GamedevKit::Core::GuidValue;
using Quorv::GamedevKit::Core::SerializableGuid;

// Puts the input through three ways of reading an identifier: TryParse, a SerializableGuid taken
// through its deserialize and serialize steps, and the constructor that takes text. TryParse's
// verdict picks the branch, and the other two must agree with it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    GuidValue value;
    const bool parsed = GuidValue::TryParse(text, value);

    SerializableGuid authored;
    authored.SetStringGuid(std::string(text));
    authored.OnAfterDeserialize();
    authored.OnBeforeSerialize();
    // A refused text leaves the value empty but is itself kept as typed, even after serializing.
    if (!parsed) {
        FUZZ_CHECK(authored.Value().IsEmpty());
        FUZZ_CHECK(authored.StringGuid() == text);
        // Checked after the try block, so a constructor that accepts the text and returns normally
        // fails the check too.
        bool threw = false;
        try {
            SerializableGuid refused(text);
        } catch (const std::invalid_argument &) {
            threw = true;
        }
        FUZZ_CHECK(threw);
        return 0;
    }
    const std::string canonical = value.ToString();
    FUZZ_CHECK(canonical.size() == 36);
    FUZZ_CHECK(GuidValue::Parse(canonical) == value);
    const SerializableGuid fromText(text);
    FUZZ_CHECK(fromText == SerializableGuid(value));
    FUZZ_CHECK(fromText.GetHashCode() == value.Hash());
    // Once the text parses, serializing replaces the typed spelling with the canonical one.
    FUZZ_CHECK(authored.StringGuid() == canonical);
    return 0;
}
