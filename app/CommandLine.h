#pragma once

#include <iosfwd>

namespace Zindar::App {

// Parses the command line and runs the game; answers the exit code (2 for a
// bad option value).
int RunCommandLine(int argc, const char *const *argv, std::ostream &out, std::ostream &err);

} // namespace Zindar::App
