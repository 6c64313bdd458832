/*
 * Plays the same seeded autopilot match in a real window at a low and a high quality level, then
 * compares the two pictures. Frame opens a host, steps it to one second of play, draws once and
 * hands back the pixels together with the size of the main camera's target. Distinct tells how
 * much of a picture differs from its first pixel, which separates a drawn scene from a blank one.
 * The quality level is shared static state, so Frame resets it before it sets up a host.
 */
#include "app/WindowHost.h"
#include "app/WindowSetup.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "fx/GraphicsManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <vector>

using Zindar::App::WindowHost;

namespace {

constexpr int kWidth = 641; // odd: the half-size picture drops the half pixel
constexpr int kHeight = 360;

// The frame of a seeded autopilot match one second into play at `quality`.
bool Frame(int quality, std::vector<std::uint8_t> &rgba, int &halfWidth, int &halfHeight) {
    Engine::Log::SetQuiet(true);
    Engine::QualitySettings::ResetInternal();
    // A level left over from an earlier run would otherwise carry into this one.
    Zindar::Testing::WindowSetup options;
    options.match.seed = 5;
    options.match.autopilot = true;
    options.window.width = kWidth;
    options.window.height = kHeight;
    options.window.vsync = false;
    options.window.sound = false;
    options.window.quality = quality;
    WindowHost session(options.match, options.window);
    std::ostringstream err;
    if (!session.Open(err)) return false;
    EXPECT_TRUE(session.StepToPlaySeconds(1.0f));
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), quality) << "the level asked for, not the saved one";
    const Engine::RenderTexture *target = session.MainCamera().TargetTexture();
    // Without a target the camera draws straight to the screen, reported as 0 by 0.
    halfWidth = target ? target->Width() : 0;
    halfHeight = target ? target->Height() : 0;
    session.Draw(0.0f);
    int width = 0, height = 0;
    EXPECT_TRUE(session.Renderer().ReadPixels(rgba, width, height));
    Engine::QualitySettings::ResetInternal();
    return true;
}

// Counts the pixels whose red, green or blue differs from the first pixel's. Alpha is ignored, and
// an empty buffer gives 0 because the loop never starts.
int Distinct(const std::vector<std::uint8_t> &rgba) {
    int differing = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (rgba[i] != rgba[0] || rgba[i + 1] != rgba[1] || rgba[i + 2] != rgba[2]) ++differing;
    return differing;
}

} // namespace

// The lightest level draws the arena into the half-size picture and shows it
// scaled up; the finest draws the screen itself. Both show the scene.
TEST(WindowQuality, TheLowLevelsShowAHalfSizePictureScaledUpAndTheHighOnesTheScreen) {
    std::vector<std::uint8_t> low, high;
    int lowWidth = 0, lowHeight = 0, highWidth = 0, highHeight = 0;
    if (!Frame(0, low, lowWidth, lowHeight)) GTEST_SKIP() << "no window here (no display and no offscreen driver)";
    // A window opened a moment ago, so a failure now is a real one and no reason to skip.
    ASSERT_TRUE(Frame(3, high, highWidth, highHeight));
    // Integer division: 641 / 2 = 320 and 360 / 2 = 180.
    EXPECT_EQ(lowWidth, kWidth / 2);
    EXPECT_EQ(lowHeight, kHeight / 2);
    EXPECT_EQ(highWidth, 0) << "no target at level 3";
    // A quarter of the window: 641 * 360 / 4 = 57690 pixels.
    EXPECT_GT(Distinct(low), kWidth * kHeight / 4) << "the scaled-up picture shows the arena";
    EXPECT_GT(Distinct(high), kWidth * kHeight / 4);
    EXPECT_NE(low, high);
}
