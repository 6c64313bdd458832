#pragma once

#include "app/WindowRequest.h"
#include "content/MatchSettings.h"

namespace Zindar::Testing {

// What a window test asks a host for: the match and the window. A person
// drives unless a test asks for the autopilot, as on the command line.
struct WindowSetup {
    WindowSetup() { match.autopilot = false; }

    Content::MatchSettings match;
    App::WindowRequest window;
};

} // namespace Zindar::Testing
