#pragma once

#include "app/ScreenState.h"

#include <glm/vec4.hpp>

#include <string>

namespace Zindar::App {

// What the window is asked for, beside the match settings: its size, how
// it paces and sounds, and whether it plays, shoots a frame or measures.
struct WindowRequest {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool sound = true;
    // a played match pauses when the window loses the focus or is minimised
    bool pauseWhenAway = true;
    // pixels the interface keeps clear at each edge, as a phone's notch
    // and rounded corners would: left, top, right, bottom
    glm::ivec4 safeInsets{0};
    // no nickname saved: the game opens on the nickname window
    bool firstStart = false;
    // straight into a match, skipping the main menu (tests, watching)
    bool startInMatch = false;
    // the graphics quality of a shot or a benchmark, 0 … 3; -1: the level saved in the settings
    int quality = -1;
    std::string screenshot;    // FILE.png: one frame of a seeded autopilot match, then exit
    float screenshotAt = 1.0f; // seconds of play
    bool screenshotAtGiven = false;
    ScreenState screenshotState = ScreenState::Match;
    bool screenshotStateGiven = false;
    int benchFrames = 0; // > 0: the drawn-frame benchmark
};

} // namespace Zindar::App
