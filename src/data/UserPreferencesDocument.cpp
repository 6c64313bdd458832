/*
 * Converts between the preferences and their JSON object. Each reader takes the parsed dictionary,
 * settles one setting and returns a value that can be used at once, so Read only has to gather the
 * four results. Problems go straight to the log through DocumentFile; the caller gets no sign that
 * a default or a clamped value was used. Writing does no range checks, since the limits are
 * applied on reading.
 */
#include "data/UserPreferencesDocument.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Quorv::Zindar::Game {

namespace {

using GamedevKit::DataStructures::DynamicValue;
using GamedevKit::IO::Serializer;

// These bounds serve the check, the clamp and the log text alike, so a new quality level needs a
// change only here within the reader.
constexpr std::int32_t kLowestQuality = 0;
constexpr std::int32_t kHighestQuality = 3;

// Serves both volumes. Either key falls back to the musicVolume default, and the log lines say
// "1", so this relies on both defaults being 1.
float ReadVolume(const DocumentFile::Dictionary &data, const char *key, const DocumentFile::Origin &origin) {
    const UserPreferences defaults;
    DynamicValue value;
    if (!data.TryGet(key, value)) return defaults.musicVolume;
    float volume = 0.0f;
    try {
        volume = value.ToFloat();
    } catch (const std::exception &) {
        DocumentFile::Complain(origin, key, fmt::format("is not a number (it is {})", DocumentFile::Describe(value)),
                               "1");
        return defaults.musicVolume;
    }
    // This has to come before the range check: comparisons with NaN are false, so a NaN would pass
    // that check and be returned as a volume.
    if (std::isnan(volume)) {
        DocumentFile::Complain(origin, key, fmt::format("is not a number (it is {})", DocumentFile::Describe(value)),
                               "1");
        return defaults.musicVolume;
    }
    // 1.5 becomes 1 and -0.2 becomes 0. A value that gets here can only land on one of the two
    // ends, so two fixed texts are enough for the log line.
    if (volume < 0.0f || volume > 1.0f) {
        const float clamped = std::clamp(volume, 0.0f, 1.0f);
        DocumentFile::Complain(origin, key, fmt::format("is {}, outside 0 to 1", DocumentFile::Describe(value)),
                               clamped == 0.0f ? "0" : "1");
        return clamped;
    }
    return volume;
}

bool ReadPostProcess(const DocumentFile::Dictionary &data, const DocumentFile::Origin &origin) {
    DynamicValue value;
    if (!data.TryGet(UserPreferences::PostProcessEnabledKey, value)) return true;
    // Numbers and texts are not converted: a stored 0 does not mean false but gives true, with a
    // log line.
    if (value.KindName() == "bool") return value.As<bool>();
    DocumentFile::Complain(origin, UserPreferences::PostProcessEnabledKey,
                           fmt::format("is not true or false (it is {})", DocumentFile::Describe(value)), "true");
    return true;
}

std::int32_t ReadQuality(const DocumentFile::Dictionary &data, const DocumentFile::Origin &origin) {
    // Taken from the struct's initializer, so the value used and the one logged both follow a
    // change of the default.
    const std::int32_t fallback = UserPreferences{}.qualityLevel;
    const char *key = UserPreferences::QualityLevelKey;
    DynamicValue value;
    if (!data.TryGet(key, value)) return fallback;
    std::int32_t level = fallback;
    try {
        level = value.ToInt();
    } catch (const std::overflow_error &) {
        DocumentFile::Complain(origin, key,
                               fmt::format("is {}, beyond the 32-bit range", DocumentFile::Describe(value)),
                               fmt::format("{}", fallback));
        return fallback;
    } catch (const std::invalid_argument &) {
        DocumentFile::Complain(origin, key,
                               fmt::format("is not a whole number (it is {})", DocumentFile::Describe(value)),
                               fmt::format("{}", fallback));
        return fallback;
    }
    // A whole number goes to the nearer end, 7 to 3 and -1 to 0, whereas a value that failed to
    // convert above has already returned the default 2.
    if (level < kLowestQuality || level > kHighestQuality) {
        const std::int32_t clamped = std::clamp(level, kLowestQuality, kHighestQuality);
        DocumentFile::Complain(origin, key,
                               fmt::format("is {}, outside {} to {}", level, kLowestQuality, kHighestQuality),
                               fmt::format("{}", clamped));
        return clamped;
    }
    return level;
}

} // namespace

std::string UserPreferencesDocument::ToJson(const UserPreferences &preferences) {
    Serializer::Document document = Serializer::Document::object();
    document[UserPreferences::MusicVolumeKey] = preferences.musicVolume;
    document[UserPreferences::EffectsVolumeKey] = preferences.effectsVolume;
    document[UserPreferences::PostProcessEnabledKey] = preferences.postProcessEnabled;
    document[UserPreferences::QualityLevelKey] = preferences.qualityLevel;
    return Serializer::ToJson(document);
}

UserPreferences UserPreferencesDocument::Read(const DocumentFile::Dictionary &data,
                                              const DocumentFile::Origin &origin) {
    UserPreferences preferences;
    preferences.musicVolume = ReadVolume(data, UserPreferences::MusicVolumeKey, origin);
    preferences.effectsVolume = ReadVolume(data, UserPreferences::EffectsVolumeKey, origin);
    preferences.postProcessEnabled = ReadPostProcess(data, origin);
    preferences.qualityLevel = ReadQuality(data, origin);
    return preferences;
}

} // namespace Quorv::Zindar::Game
