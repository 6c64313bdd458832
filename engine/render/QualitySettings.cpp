#include "engine/render/QualitySettings.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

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

// what a world keeps of its quality
struct Quality {
    static constexpr bool kCarriedAcrossWorlds = true;
    int level = QualitySettings::kDefaultLevel;
    std::uint64_t version = 0;
    int targetFrameRate = 0;
    int vSyncCount = 1;
};

Quality &Own() { return World::Local<Quality>(); }

} // namespace

int QualitySettings::GetQualityLevel() { return Own().level; }

std::uint64_t QualitySettings::Version() { return Own().version; }

int QualitySettings::TargetFrameRate() { return Own().targetFrameRate; }

void QualitySettings::SetTargetFrameRate(int framesPerSecond) { Own().targetFrameRate = framesPerSecond; }

int QualitySettings::VSyncCount() { return Own().vSyncCount; }

void QualitySettings::SetVSyncCount(int count) { Own().vSyncCount = count < 0 ? 0 : count; }

void QualitySettings::SetQualityLevel(int level) {
    Quality &quality = Own();
    if (level < 0 || level >= kLevelCount) {
        Log::Warn("Quality level {} is not one of 0 … {}; it stays at {}", level, kLevelCount - 1, quality.level);
        return;
    }
    quality.level = level;
    ++quality.version;
}

const QualityPreset &QualitySettings::Preset(int level) {
    return kPresets[static_cast<std::size_t>(std::clamp(level, 0, kLevelCount - 1))];
}

void QualitySettings::ResetInternal() { Own() = Quality{}; }

} // namespace Engine
