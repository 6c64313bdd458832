#pragma once

#include "app/ScreenState.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace Zindar::App {

class WindowHost;

// A seeded autopilot match stepped with the headless frame time into a
// state of the interface, and that frame written as PNG.
class ScreenshotRunner {
public:
    explicit ScreenshotRunner(WindowHost &host) : _host(host) {}

    // Steps into `state` and draws the frame into `path`: at `atSeconds` of
    // play when given, else at the first moment that shows the state.
    // Answers the process exit code.
    int Run(const std::string &path, ScreenState state, std::optional<float> atSeconds, std::ostream &out,
            std::ostream &err);

private:
    WindowHost &_host;
};

} // namespace Zindar::App
