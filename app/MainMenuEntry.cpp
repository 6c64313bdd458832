#include "app/MainMenuEntry.h"

#include "app/HeadlessSession.h"
#include "combat/Car.h"
#include "content/GameBootstrap.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "match/GameManager.h"
#include "match/Player.h"

#include <functional>
#include <utility>

namespace Zindar::App {

using namespace Quorv::Zindar;

bool EnterMainMenu(Engine::World &world, Content::GameBootstrap &game, bool signUp) {
    Managers::GameManager *manager = game.Manager();
    if (!signUp) {
        world.RunFrames(2);
        return true;
    }
    bool nicknameWindowShown = false;
    // the interface's own nickname window comes back afterwards, for a later first start
    std::function<void()> window = std::move(manager->Seams().showNicknameWindow);
    manager->Seams().showNicknameWindow = [&nicknameWindowShown] { nicknameWindowShown = true; };
    world.RunFrames(2);
    manager->Seams().showNicknameWindow = std::move(window);
    if (nicknameWindowShown) {
        Engine::Log::Info("No nickname saved; signing up as '{}'", HeadlessSession::kDefaultNickname);
        manager->SignUp(HeadlessSession::kDefaultNickname);
        manager->LoadMainMenuScene();
        world.RunFrames(2);
    }
    Players::Player *user = manager->GetPlayer(0);
    if (!user) {
        Engine::Log::Error("The main menu did not load; no match can be played");
        return false;
    }
    if (!game.Cars().Cars().empty()) user->SetCar(game.Cars().Cars().front());
    return true;
}

} // namespace Zindar::App
