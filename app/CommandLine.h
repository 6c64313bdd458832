#pragma once

#include "app/HeadlessRunner.h"
#include "app/ScreenState.h"

#include <array>
#include <iosfwd>
#include <string>

namespace Zindar::App {

// What the window is asked for.
struct WindowRequest {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool autopilot = false;  // a person drives unless --autopilot
    std::string screenshot;  // FILE.png: one frame of a seeded autopilot match, then exit
    float screenshotAt = 1.0f; // seconds of play
    bool screenshotAtGiven = false;
    ScreenState screenshotState = ScreenState::Match;
    bool screenshotStateGiven = false;
    int benchFrames = 0;     // > 0: the drawn-frame benchmark
    std::array<int, 4> safeInsets{}; // pixels kept clear: left, top, right, bottom
    int quality = -1;                // 0 … 3 for a shot or benchmark; -1: the saved level
};

// What a command line asks for once parsed and checked.
struct CommandLineRequest {
    bool headless = false;
    HeadlessRunner::Options options; // the match; the rest of it only headless
    WindowRequest window;
    std::string contentDir; // empty: search for the content
};

// Parses and checks the command line without playing: values are read
// strictly and the data folder is made and checked. False when the run ends
// here, with `exitCode` 0 after --help or --version and 2 after a bad option
// (its message on `err`).
bool ParseCommandLine(int argc, const char *const *argv, CommandLineRequest &request, int &exitCode,
                      std::ostream &out, std::ostream &err);

// Parses the command line and runs the game; answers the exit code: 0 done,
// 1 no game content or a match that did not end, 2 a bad option value.
int RunCommandLine(int argc, const char *const *argv, std::ostream &out, std::ostream &err);

} // namespace Zindar::App
