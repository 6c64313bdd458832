/*
 * Turns screen states into their names and back through one table, so that parsing, naming and
 * listing agree. Both lookups walk it from the start, and List joins the names in table order,
 * which is not the order of the enum.
 */
#include "app/ScreenState.h"

#include <array>
#include <utility>

namespace Zindar::App {

namespace {
// A new state needs an entry here and a larger count. Too small a count does not compile, while
// one too large leaves an entry with an empty name that TryParse would accept as Match.
constexpr std::array<std::pair<ScreenState, std::string_view>, 18> kNames{{
    {ScreenState::CountIn, "count-in"},
    {ScreenState::Match, "match"},
    {ScreenState::Respawn, "respawn"},
    {ScreenState::Pause, "pause"},
    {ScreenState::Nickname, "nickname"},
    {ScreenState::MainMenu, "main-menu"},
    {ScreenState::CarShop, "car-shop"},
    {ScreenState::BuyConfirm, "buy-confirm"},
    {ScreenState::Standings, "standings"},
    {ScreenState::SignIn, "sign-in"},
    {ScreenState::Fps, "fps"},
    {ScreenState::Settings, "settings"},
    {ScreenState::PauseSettings, "pause-settings"},
    {ScreenState::Hazards, "hazards"},
    {ScreenState::NicknameRefused, "nickname-refused"},
    {ScreenState::StandingsTwice, "standings-2x"},
    {ScreenState::Hint, "hint"},
    {ScreenState::Threats, "threats"},
}};
} // namespace

bool ScreenStates::TryParse(std::string_view name, ScreenState &state) {
    for (const auto &[value, text] : kNames)
        if (text == name) {
            state = value;
            return true;
        }
    return false;
}

std::string_view ScreenStates::Name(ScreenState state) {
    for (const auto &[value, text] : kNames)
        if (value == state) return text;
    // Reached only for a value without an entry.
    return "match";
}

std::string ScreenStates::List() {
    std::string list;
    for (const auto &[value, text] : kNames) {
        if (!list.empty()) list += ", ";
        list += text;
    }
    return list;
}

} // namespace Zindar::App
