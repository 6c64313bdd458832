#pragma once

#include <string>
#include <string_view>

namespace Zindar::App {

// The interface states a screenshot can be taken in.
enum class ScreenState {
    Match,           // the HUD during play, with kill feed, labels and minimap
    CountIn,         // "3", "2", "1" before play
    Respawn,         // the user's car is a wreck: the respawn panel
    Pause,           // the pause window over the match
    Nickname,        // the first start's nickname window
    MainMenu,        // the menu after start-up, the first car on its pedestal
    CarShop,         // the shop view open on a locked car
    BuyConfirm,      // the purchase question over the shop view
    Standings,       // the standings window after a match
    SignIn,          // the start-up's sign-in screen while the games service answers
    Fps,             // the frame-rate counter's detailed view over a match
    Settings,        // the settings window opened from the main menu
    PauseSettings,   // the settings window opened from the pause window of a match
    Hazards,         // play with a saw blade up, a flame burning and barrels going off in view
    NicknameRefused, // the first start's nickname window refusing a blank name
    StandingsTwice,  // the standings after the 2x reward's ad, with its message
    Hint,            // the first hint of a new player's first match
    Threats,         // the match as the user's car is hit: a hit wedge and arrows to enemies out of view
};

struct ScreenStates {
    // False, leaving `state` alone, for a name no state has.
    static bool TryParse(std::string_view name, ScreenState &state);
    static std::string_view Name(ScreenState state);
    // "count-in, match, ..." for help and errors.
    static std::string List();
};

} // namespace Zindar::App
