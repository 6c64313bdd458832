#pragma once

#include <cstdint>

namespace Engine {

// What one quality level draws. The renderer picks the current preset up at
// the start of its next frame; the game reads the rest (labels) itself.
struct QualityPreset {
    const char *name = "";
    bool shadows = true;
    int shadowMapSize = 1024;     // texels per side
    float shadowDistance = 60.0f; // metres in front of the camera that cast and receive
    bool bloom = true;
    bool vignette = true;
    int pointLights = 8;          // flashes lit at once, 0 … Renderer::kMaxPointLights
    int particleBudget = 4096;    // particles drawn per frame over every system, the newest first
    float labelDistance = 0.0f;   // metres beyond which the cars' labels are left out; 0: never
};

// The engine's quality level, 0 (lightest) … 3, and its frame pacing. One
// setting for the process, like the display it is shown on. Until a level is
// set, renderers keep the settings they were made with.
class QualitySettings {
public:
    static constexpr int kLevelCount = 4;
    static constexpr int kDefaultLevel = 2;

    static int GetQualityLevel() { return _level; }
    // A level outside 0 … 3 is ignored.
    static void SetQualityLevel(int level);
    static const QualityPreset &Preset(int level); // clamped into 0 … 3
    static const QualityPreset &Current() { return Preset(_level); }
    // Bumped by every accepted SetQualityLevel; 0 until the first.
    static std::uint64_t Version() { return _version; }

    // Frames per second the loop waits for; 0 or less: as fast as it goes.
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    // Display refreshes per frame: 0 leaves the pace to the target frame rate.
    static int VSyncCount() { return _vSyncCount; }
    static void SetVSyncCount(int count) { _vSyncCount = count < 0 ? 0 : count; }

    // Back to the start: no level chosen, no target, vertical sync on.
    static void ResetInternal();

private:
    static inline int _level = kDefaultLevel;
    static inline std::uint64_t _version = 0;
    static inline int _targetFrameRate = 0;
    static inline int _vSyncCount = 1;
};

} // namespace Engine
