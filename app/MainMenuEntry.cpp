#include "app/MainMenuEntry.h"

#include "app/HeadlessSession.h"
#include "combat/Car.h"
#include "content/GameBootstrap.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "ui/InputNickname.h"

#include <functional>
#include <utility>
#include <vector>

namespace Zindar::App {

using namespace Quorv::Zindar;

bool EnterMainMenu(Engine::World &world, Content::GameBootstrap &game, bool signUp, const std::string &nickname,
                   bool rename) {
    Managers::GameManager *manager = game.Manager();
    // the sign-in screen goes first; it answers a few frames later, as a service does
    constexpr int kStartFrames = 600;
    auto inMenu = [&] { return manager->GetPlayer(0) && world.Scenes().IsSceneLoaded("MainMenu"); };
    if (!signUp) {
        bool nicknameAsked = false;
        std::function<void()> window = manager->Seams().showNicknameWindow;
        manager->Seams().showNicknameWindow = [&nicknameAsked, window, &world, &nickname, rename] {
            nicknameAsked = true;
            if (window) window();
            // a name given on the command line starts the field off
            if (!rename || nickname.empty()) return;
            std::vector<Windows::InputNickname *> shown;
            world.FindObjectsOfType(shown);
            for (Windows::InputNickname *input : shown)
                if (input->Shown()) input->Suggest(nickname);
        };
        for (int f = 0; f < kStartFrames && !nicknameAsked && !inMenu(); ++f) world.RunFrames(1);
        manager->Seams().showNicknameWindow = std::move(window);
        return true;
    }
    bool nicknameWindowShown = false;
    // the interface's own nickname window comes back afterwards, for a later first start
    std::function<void()> window = std::move(manager->Seams().showNicknameWindow);
    manager->Seams().showNicknameWindow = [&nicknameWindowShown] { nicknameWindowShown = true; };
    for (int f = 0; f < kStartFrames && !nicknameWindowShown && !inMenu(); ++f) world.RunFrames(1);
    manager->Seams().showNicknameWindow = std::move(window);
    if (nicknameWindowShown) {
        const std::string name = nickname.empty() ? std::string(HeadlessSession::kDefaultNickname) : nickname;
        Engine::Log::Info("No nickname saved; signing up as '{}'", name);
        manager->SignUp(name);
        manager->LoadMainMenuScene();
        for (int f = 0; f < kStartFrames && !inMenu(); ++f) world.RunFrames(1);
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
