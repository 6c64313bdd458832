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

bool EnterMainMenu(Engine::World &world, Content::GameBootstrap &game, bool signUp, const std::string &nickname,
                   bool rename) {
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
        const std::string name = nickname.empty() ? std::string(HeadlessSession::kDefaultNickname) : nickname;
        Engine::Log::Info("No nickname saved; signing up as '{}'", name);
        manager->SignUp(name);
        manager->LoadMainMenuScene();
        world.RunFrames(2);
    }
    Managers::MatchSeams &seams = manager->Seams();
    if (rename && !nickname.empty() && !nicknameWindowShown && seams.savedNickname &&
        seams.savedNickname().value_or(std::string()) != nickname) {
        Engine::Log::Info("Renaming the player '{}'", nickname);
        if (seams.setSavedNickname) seams.setSavedNickname(nickname);
        if (seams.writeSaveData) seams.writeSaveData();
        manager->UpdateUserData();
    }
    Players::Player *user = manager->GetPlayer(0);
    if (!user) {
        Engine::Log::Error("The main menu did not load; no match can be played");
        return false;
    }
    // the car shop chooses the car; without one (or before it shows a car) the first car serves
    if (!user->GetCar() && !game.Cars().Cars().empty()) user->SetCar(game.Cars().Cars().front());
    return true;
}

} // namespace Zindar::App
