#include "kit/SerializableGuid.h"

namespace Quorv::GamedevKit::Core {

SerializableGuid::SerializableGuid(const GuidValue &value) : _stringGuid(value.ToString()), _guid(value) {}

SerializableGuid::SerializableGuid(std::string_view text) : _stringGuid(text), _guid(GuidValue::Parse(text)) {}

void SerializableGuid::OnBeforeSerialize() {
    // The text is only tested here; what gets written is the value the game
    // has been comparing, in canonical form.
    GuidValue parsed;
    if (GuidValue::TryParse(_stringGuid, parsed)) _stringGuid = _guid.ToString();
}

void SerializableGuid::OnAfterDeserialize() {
    if (!GuidValue::TryParse(_stringGuid, _guid)) _guid = GuidValue{};
}

} // namespace Quorv::GamedevKit::Core
