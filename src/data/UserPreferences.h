#pragma once

#include <cstdint>

namespace Quorv::Zindar::Game {

// The settings the user chose, kept across runs.
struct UserPreferences {
    static constexpr const char *MusicVolumeKey = "MusicVolume";
    static constexpr const char *EffectsVolumeKey = "EffectsVolume";
    static constexpr const char *PostProcessEnabledKey = "PostProcessEnabled";
    static constexpr const char *QualityLevelKey = "QualityLevel";

    float musicVolume = 1.0f;   // linear gain, 0 … 1 as the settings slider gives it
    float effectsVolume = 1.0f; // linear gain, 0 … 1
    bool postProcessEnabled = true;
    std::int32_t qualityLevel = 2; // graphics quality level, 0 … 3

    friend bool operator==(const UserPreferences &, const UserPreferences &) = default;
};

} // namespace Quorv::Zindar::Game
