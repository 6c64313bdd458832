#pragma once

#include <string>

namespace Engine {
class World;
}
namespace Zindar::Content {
class GameBootstrap;
}

namespace Zindar::App {

// Brings a freshly bootstrapped game into its main menu with the user's car
// chosen, as a person would: a first start with no saved nickname signs up
// as `nickname` ("Player" when empty), as a person would type it, unless
// `signUp` is false: then the nickname window stays up for a person. The
// user drives the car the shop shows, or the first car while no shop has
// chosen one. False, logged, when the
// main menu did not load (not when it waits for a nickname).
// A `rename` to a nickname other than the saved one changes and saves it,
// as the nickname window of the main menu would.
bool EnterMainMenu(Engine::World &world, Content::GameBootstrap &game, bool signUp = true,
                   const std::string &nickname = std::string(), bool rename = false);

} // namespace Zindar::App
