// The preferences reader: any bytes give preferences in their ranges without
// a crash, and what it writes back reads as the same preferences.
#include "FuzzCheck.h"
#include "FuzzDocument.h"
#include "data/UserPreferencesDocument.h"
#include "engine/core/Log.h"
#include "kit/Serializer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

using Quorv::GamedevKit::IO::Serializer;
using Quorv::Zindar::Game::DocumentFile;
using Quorv::Zindar::Game::UserPreferences;
using Quorv::Zindar::Game::UserPreferencesDocument;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // damaged members are the point of the inputs; logging each would fill the disk
    static const bool silent = (Engine::Log::SetSilent(true), true);
    (void)silent;
    bool repaired = false;
    const std::string text = Serializer::ToJson(std::string_view(reinterpret_cast<const char *>(data), size), repaired);
    const auto parsed = ParseDocument(text, repaired);
    if (!parsed) return 0;
    const UserPreferences read = UserPreferencesDocument::Read(*parsed, DocumentFile::Origin{"fuzz", repaired});
    FUZZ_CHECK(read.musicVolume >= 0.0f && read.musicVolume <= 1.0f);
    FUZZ_CHECK(read.effectsVolume >= 0.0f && read.effectsVolume <= 1.0f);
    FUZZ_CHECK(read.qualityLevel >= 0 && read.qualityLevel <= 3);

    const std::string written = UserPreferencesDocument::ToJson(read);
    const auto again = ParseDocument(written);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(UserPreferencesDocument::Read(*again, DocumentFile::Origin{"fuzz again", false}) == read);
    return 0;
}
