// The save document reader: any bytes give a save data without a crash, and
// what it writes back reads as the same save data and the same bytes.
#include "FuzzCheck.h"
#include "FuzzDocument.h"
#include "data/UserDataDocument.h"
#include "engine/core/Log.h"
#include "engine/files/LocalClock.h"
#include "kit/Serializer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

using Quorv::GamedevKit::Core::SerializableGuid;
using Quorv::GamedevKit::IO::Serializer;
using Quorv::Zindar::Game::DocumentFile;
using Quorv::Zindar::Game::UserData;
using Quorv::Zindar::Game::UserDataDocument;

// Takes the input through a full round trip: bytes to JSON text, to a parsed document, to a
// UserData, then to written JSON and back to a second UserData. Input that does not parse ends the
// run quietly, while everything after the first read must succeed. The second read is compared
// with the first member by member, and its JSON with the first JSON.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // A function-local static is initialised once, so this setup runs on the first input, before
    // anything is read, and is not repeated.
    static const bool setUp = [] {
        Engine::Log::SetSilent(true); // damaged members are the point of the inputs
        Engine::LocalClock::SetDevicePatternForTesting(Engine::LocalClock::Invariant());
        return true;
    }();
    (void)setUp;
    // Both reads get the same defaults, so a difference between their results cannot come from
    // this list.
    static const UserData::CarList defaults = {SerializableGuid("3f1c0a52-6d0e-4f51-9a57-1b7e2c41a001")};

    bool repaired = false;
    const std::string text = Serializer::ToJson(std::string_view(reinterpret_cast<const char *>(data), size), repaired);
    FUZZ_CHECK(Serializer::IsUtf8(text));
    const auto parsed = ParseDocument(text, repaired);
    if (!parsed) return 0;
    const UserData read = UserDataDocument::Read(*parsed, defaults, DocumentFile::Origin{"fuzz", repaired});

    const std::string written = UserDataDocument::ToJson(read);
    FUZZ_CHECK(Serializer::IsUtf8(written));
    const auto again = ParseDocument(written);
    // The first parse may fail on bad input, but this text comes from our own writer, so a failure
    // here is an error.
    FUZZ_CHECK(again.has_value());
    const UserData back = UserDataDocument::Read(*again, defaults, DocumentFile::Origin{"fuzz again", false});
    FUZZ_CHECK(back.nickname == read.nickname);
    FUZZ_CHECK(back.coins == read.coins);
    // Dereferenced to compare the contents, not the two handles.
    FUZZ_CHECK(*back.carUnlocks == *read.carUnlocks);
    FUZZ_CHECK(back.timeSaved == read.timeSaved);
    // Comparing the whole text also covers written members that have no check of their own above.
    FUZZ_CHECK(UserDataDocument::ToJson(back) == written);
    return 0;
}
