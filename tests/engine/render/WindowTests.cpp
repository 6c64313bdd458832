/*
 * Opens one window and takes it through resizing, fullscreen, vsync and closing, checking the
 * state it reports after each step.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace Engine;

TEST(WindowWithDisplay, OpensAGl33CoreContextAndChangesSizeAndModes) {
    // Has to come before Open, because SDL reads the driver name when its video part starts. A
    // display or a driver that is already set is left alone.
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window;
    WindowSettings settings;
    settings.width = 400;
    settings.height = 300;
    if (!window.Open(settings)) GTEST_SKIP() << "no display and no offscreen EGL";
    ASSERT_NE(window.Handle(), nullptr);
    EXPECT_EQ(SDL_GL_GetCurrentContext(), window.GlContext());
    int major = 0, minor = 0, profile = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, &minor);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
    // Folds the version into one number, 3.3 into 33 and 4.6 into 46, so a newer context passes
    // too.
    EXPECT_GE(major * 10 + minor, 33);
    EXPECT_EQ(profile, SDL_GL_CONTEXT_PROFILE_CORE);
    EXPECT_EQ(window.Width(), 400);
    EXPECT_EQ(window.Height(), 300);

    window.SetSize(640, 360);
    EXPECT_EQ(window.Width(), 640);
    window.SetSize(0, 100);
    EXPECT_EQ(window.Width(), 640) << "a bad size is ignored";
    window.ToggleFullscreen();
    EXPECT_TRUE(window.Fullscreen());
    window.ToggleFullscreen();
    EXPECT_FALSE(window.Fullscreen());
    window.SetVsync(false);
    EXPECT_FALSE(window.Vsync());
    window.SwapBuffers();
    window.Close();
    EXPECT_FALSE(window.IsOpen());
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO)) << "closing gives the display back";
}
