#pragma once

#include "app/WindowRequest.h"
#include "content/MatchSettings.h"

#include <iosfwd>
#include <string>

namespace Zindar::App {

// What a command line asks for once parsed and checked.
struct CommandLineRequest {
    bool headless = false;
    Content::MatchSettings settings; // the match; its headless part only with --headless
    WindowRequest window;            // only without
};

// Parses and checks the command line without playing: values are read
// strictly and the data folder is made and checked. False when the run ends
// here, with `exitCode` 0 after --help or --version and 2 after a bad option
// (its message on `err`).
bool ParseCommandLine(int argc, const char *const *argv, CommandLineRequest &request, int &exitCode, std::ostream &out,
                      std::ostream &err);

// Parses the command line and runs the game; answers the exit code: 0 done,
// 1 no game content or a match that did not end, 2 a bad option value.
int RunCommandLine(int argc, const char *const *argv, std::ostream &out, std::ostream &err);

} // namespace Zindar::App
