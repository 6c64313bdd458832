#pragma once

#include "content/ui/SignInLayout.h"
#include "content/ui/TransitionLayout.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/services/OnlineServices.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiSystem.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Behaviour;
}
namespace Quorv::Zindar::Managers {
class DataManager;
class GameManager;
class PoolManager;
class UIManager;
} // namespace Quorv::Zindar::Managers
namespace Quorv::Zindar::Windows {
class Generic;
}

namespace Zindar::Testing {

using namespace Quorv::Zindar;

// The game's online side in a world of its own: online services on a scratch
// cloud folder (account "alex", every answer after kFrames frames, the
// profile picture kFrames after the sign-in), stepped by the frame loop; the
// data manager saving into a scratch data folder with its cloud hooks
// installed; the interface manager with the message windows, the busy
// indicator and the sign-in screen from their layouts; the clock pinned to
// 14 March 2024 17:05:09 with the invariant date pattern; a 1280x720 window
// fed by a scripted mouse. Nothing has run yet: Frame() steps one frame.
class OnlineTest : public ::testing::Test {
public:
    static constexpr int kFrames = 3;
    static constexpr const char *kLocalTime = "03/14/2024 17:05:09";

    OnlineTest();
    ~OnlineTest() override;

    // ---- frames and input
    void Frame();
    void Frames(int count);
    void Seconds(float seconds);
    void Click(const Engine::Behaviour &element); // press and release over its centre, two frames

    // ---- the game's managers; the match flow only when asked for
    Managers::GameManager *MakeGameManager(); // its start comes with the next frame
    void SignInNow();                         // signed in through the games service, answers delivered

    // ---- what the player sees
    int BusyIndicators() const; // on screen now
    std::vector<Windows::Generic *> ShownWindows() const;

    // ---- files
    std::filesystem::path CloudSave() const { return cloud / "alex" / "savedata.sav"; }
    std::filesystem::path LocalSave() const { return dataFolder / "savedata.sav"; }
    static std::string Text(const std::filesystem::path &path); // "<missing>" when there is none
    static void Put(const std::filesystem::path &path, const std::string &text);

    ScratchFolder scratch;
    std::filesystem::path cloud = scratch.path / "cloud";
    std::filesystem::path dataFolder = scratch.path / "data";
    std::unique_ptr<Engine::OnlineServices> services;
    Engine::World world;
    std::unique_ptr<Engine::UiSystem> ui;
    Engine::ScriptedInputBackend script;
    Engine::InputState input;
    Engine::UiMesh mesh;

    Managers::DataManager *data = nullptr;
    Managers::UIManager *interface = nullptr;
    Managers::PoolManager *pools = nullptr;
    Managers::GameManager *manager = nullptr;
    std::vector<std::string> calls; // match-flow seams called, in order

private:
    Content::Ui::SignInLayout _signInLayout;
    Content::Ui::TransitionLayout _transitionLayout;
    std::unique_ptr<Engine::Prefab> _genericWindow;
    std::unique_ptr<Engine::Prefab> _busyIndicator;
};

} // namespace Zindar::Testing
