#pragma once

namespace Engine {
class World;
}
namespace Zindar::Content {
class GameBootstrap;
}

namespace Zindar::App {

// Brings a freshly bootstrapped game into its main menu with the user's car
// chosen, as a person would: a first start with no saved nickname signs up
// as "Player", as the nickname window would with its default, unless
// `signUp` is false: then the nickname window stays up for a person. Until
// the car shop exists the user drives the first car. False, logged, when the
// main menu did not load (not when it waits for a nickname).
bool EnterMainMenu(Engine::World &world, Content::GameBootstrap &game, bool signUp = true);

} // namespace Zindar::App
