#pragma once

namespace Quorv::Zindar::Managers {
struct MatchSeams;
}

namespace Quorv::Zindar::UI {

class FullscreenText;
class HUDController;
class Respawn;

// The match interface objects the seams drive; all must outlive the seams.
struct Hud {
    HUDController *controller = nullptr;
    Respawn *respawn = nullptr;
    FullscreenText *fullscreenText = nullptr; // reused for the count-in and "Time's Up!"
};

// Routes the HUD, respawn panel, kill feed, count-in and time-up calls of the
// match flow to `hud`. Names come from the GameManager's participants.
void WireHud(Managers::MatchSeams &seams, Hud &hud);

} // namespace Quorv::Zindar::UI
