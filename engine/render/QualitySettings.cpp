#include "engine/render/QualitySettings.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

// Levels 0 and 1 are also drawn at half the window's size by the game, so
// their shadow maps can be smaller for the same sharpness on screen.
constexpr std::array<QualityPreset, QualitySettings::kLevelCount> kPresets{{
    //  name      shadows  map   distance bloom  vignette lights particles labels
    {"Low", false, 512, 40.0f, false, false, 0, 256, 45.0f},
    {"Medium", true, 512, 45.0f, false, true, 2, 768, 70.0f},
    {"High", true, 1024, 60.0f, true, true, 4, 2048, 0.0f},
    {"Ultra", true, 2048, 80.0f, true, true, 8, 4096, 0.0f},
}};

} // namespace

void QualitySettings::SetQualityLevel(int level) {
    if (level < 0 || level >= kLevelCount) {
        Log::Warn("Quality level {} is not one of 0 … {}; it stays at {}", level, kLevelCount - 1, _level);
        return;
    }
    _level = level;
    ++_version;
}

const QualityPreset &QualitySettings::Preset(int level) {
    return kPresets[static_cast<std::size_t>(std::clamp(level, 0, kLevelCount - 1))];
}

void QualitySettings::ResetInternal() {
    _level = kDefaultLevel;
    _version = 0;
    _targetFrameRate = 0;
    _vSyncCount = 1;
}

} // namespace Engine
