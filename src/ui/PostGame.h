#pragma once

#include "ui/Window.h"

#include <vector>

namespace Quorv::Zindar::Players {
class Player;
}
namespace Quorv::Zindar::UI {
class Leaderboards;
}

namespace Quorv::Zindar::Windows {

// The standings window at the end of a match. Leaving it, by retry or
// quit, credits the user's coins and writes the save data before the next
// screen loads.
class PostGame : public Window {
public:
    static constexpr const char *TwiceRewardMessage = "Congratulations, you got 2x reward!";

    void InitializeLeaderboards(const std::vector<Players::Player *> &players);
    // Hides as a window does, empties the table, credits the coins and saves.
    void Hide() override;

    // Bound to the buttons where the window is laid out.
    void OnRetryButtonClicked();
    void OnTwiceRewardButtonClicked(); // only a line in the log: no reward is doubled
    void OnQuitButtonClicked();

    void SetLeaderboards(UI::Leaderboards *leaderboards) { _leaderboards = leaderboards; } // authored
    UI::Leaderboards *GetLeaderboards() const { return _leaderboards; }

private:
    UI::Leaderboards *_leaderboards = nullptr;
};

} // namespace Quorv::Zindar::Windows
