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
    int pointLights = 8;        // flashes lit at once, 0 … Renderer::kMaxPointLights
    int particleBudget = 4096;  // particles drawn per frame over every system, the newest first
    float labelDistance = 0.0f; // metres beyond which the cars' labels are left out; 0: never
};

// The engine's quality level, 0 (lightest) … 3, and its frame pacing. Each
// world keeps its own (the active world's answers); a new world starts from
// the last one's, so one world at a time sees one setting like the display it
// is shown on. Until a level is set, renderers keep the settings they were
// made with.
class QualitySettings {
public:
    static constexpr int kLevelCount = 4;
    static constexpr int kDefaultLevel = 2;

    static int GetQualityLevel();
    // A level outside 0 … 3 is ignored.
    static void SetQualityLevel(int level);
    static const QualityPreset &Preset(int level); // clamped into 0 … 3
    static const QualityPreset &Current() { return Preset(GetQualityLevel()); }
    // Bumped by every accepted SetQualityLevel; 0 until the first.
    static std::uint64_t Version();

    // Frames per second the loop waits for; 0 or less: as fast as it goes.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Display refreshes per frame: 0 leaves the pace to the target frame rate.
    static int VSyncCount();
    static void SetVSyncCount(int count); // negative reads as 0

    // Back to the start: no level chosen, no target, vertical sync on.
    static void ResetInternal();
};

} // namespace Engine
