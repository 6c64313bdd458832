#pragma once

#include "ui/Window.h"

#include <cstdint>
#include <vector>

namespace Quorv::Zindar::Players {
class Player;
}
namespace Quorv::Zindar::UI {
class DefaultButton;
class Leaderboards;
} // namespace Quorv::Zindar::UI

namespace Quorv::Zindar::Windows {

// The standings window at the end of a match. Leaving it, by retry or
// quit, credits the user's coins and writes the save data before the next
// screen loads. Its 2x button shows the house full-screen ad and, once the
// player has closed it, doubles the user's coins of the match, once; with
// no coins to double it is off.
class PostGame : public Window {
public:
    static constexpr const char *TwiceRewardMessage = "Congratulations, you got 2x reward!";
    static constexpr const char *TwiceRewardTitle = "2x Reward";
    static constexpr const char *NoAdMessage = "No ad could be shown just now. Try again in a moment.";

    // Where the doubled reward stands in this window's life.
    enum class Reward : std::uint8_t {
        Offered,  // the button waits for a press
        Loading,  // no ad was ready: one is on its way
        Watching, // the ad is on screen
        Given,    // doubled; the button stays off until the next match's window
    };

    void InitializeLeaderboards(const std::vector<Players::Player *> &players);
    void Show() override; // offers the doubled reward afresh when the match paid the user
    // Hides as a window does, empties the table, credits the coins and saves.
    void Hide() override;
    void Update() override; // follows the ad while one is asked for or shown

    // Bound to the buttons where the window is laid out.
    void OnRetryButtonClicked();
    void OnTwiceRewardButtonClicked();
    void OnQuitButtonClicked();

    void SetLeaderboards(UI::Leaderboards *leaderboards) { _leaderboards = leaderboards; } // authored
    UI::Leaderboards *GetLeaderboards() const { return _leaderboards; }
    void SetTwiceRewardButton(UI::DefaultButton *button) { _twiceRewardButton = button; } // authored
    UI::DefaultButton *TwiceRewardButton() const { return _twiceRewardButton; }
    Reward RewardState() const { return _reward; }

private:
    void WatchAd();
    void GiveTwiceReward();
    void OfferAgain(); // the ad could not be had

    UI::Leaderboards *_leaderboards = nullptr;
    UI::DefaultButton *_twiceRewardButton = nullptr;
    Reward _reward = Reward::Offered;
    bool _adOpened = false; // the ad of this press has been seen open
};

} // namespace Quorv::Zindar::Windows
