#pragma once

#include "app/FrameLimiter.h"

#include <functional>
#include <iosfwd>

namespace Engine {
class InputState;
}

namespace Zindar::App {

class WindowHost;

// A person plays the game in the host's window, frames at the display's
// pace: the window's own keys (F11 fullscreen, F3 overlay, F2 frame rate,
// P or Start pause, R or Enter retry), the title kept up to date, the final
// standings printed when a match ends.
class PlayRunner {
public:
    explicit PlayRunner(WindowHost &host) : _host(host) {}

    // Answers the process exit code. `beforeFrame`, when set, is called at
    // the start of every frame with its number (tests push window events).
    int Run(std::ostream &out, std::ostream &err, const std::function<void(int)> &beforeFrame = {});

    bool StandingsShown() const { return _standingsShown; }

private:
    void HandleWindowKeys(const Engine::InputState &state);
    void ShowStandings(std::ostream &out);
    void UpdateTitle();
    void ApplySwapInterval(); // the quality settings' vertical sync

    WindowHost &_host;
    bool _titlePaused = false; // what the title says
    bool _standingsShown = false;
    FrameLimiter _limiter;
    int _swapInterval = -1; // what the window was last set to
};

} // namespace Zindar::App
