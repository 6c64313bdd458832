#pragma once

#include "combat/CarLibrary.h"
#include "content/ui/HudLayout.h"
#include "content/ui/TransitionLayout.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/navigation/NavMesh.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiSystem.h"
#include "match/GameManager.h"
#include "match/GameModeData.h"
#include "ui/UIManager.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioSource;
}
namespace Quorv::Zindar::Managers {
class PoolManager;
}

namespace Zindar::Testing {

using namespace Quorv::Zindar;

// The game's interface in a world of its own: pool and game managers with
// bare pawn and car templates, an empty main menu and a flat arena; the
// interface manager on the real layouts (HUD, controls, cover, windows)
// with its seams wired; an audio manager whose effects source hears the
// buttons' clicks; and a 1280x720 window (interface units are pixels) fed
// by a scripted mouse and keyboard, one game frame per step.
class InterfaceTestContext {
public:
    struct Options {
        std::string nickname = "Tester"; // empty: a first start
        int playerCount = 4;
        float modeSeconds = 300.0f;
        std::uint64_t seed = 1;
    };
    enum PoolId : int {
        kPawn,
        kCarA,
        kCarB,
        kControls,
        kFullscreenText,
        kHud,
        kRespawn,
        kGeneric,
        kPause,
        kInputNickname,
        kEditNickname,
        kTransition,
        kPoolCount
    };

    InterfaceTestContext() : InterfaceTestContext(Options{}) {}
    explicit InterfaceTestContext(const Options &options);
    ~InterfaceTestContext();

    // ---- frames and input
    void Frame();
    void Frames(int count);
    void Seconds(float seconds);
    void Click(const Engine::Behaviour &element); // press and release over its centre, two frames
    void Type(const std::string &utf8);           // one frame
    void Tap(Engine::Key key);                    // down and up in one frame

    // ---- the match
    // Main menu -> arena -> cover away -> count-in -> play; false if play never started.
    bool StartMatch();
    Players::Player *Player(int id) const { return manager->GetPlayer(id); }
    int CountCalls(const std::string &name) const;
    std::size_t ClicksHeard() const; // click sounds playing now
    bool IsInPool(const Engine::Behaviour &instance) const;

    Engine::World world;
    std::unique_ptr<Engine::UiSystem> ui;
    Engine::ScriptedInputBackend script;
    Engine::InputState input;
    Engine::UiMesh mesh;

    Managers::GameManager *manager = nullptr;
    Managers::PoolManager *pools = nullptr;
    Managers::UIManager *interface = nullptr;
    std::string nickname;
    std::vector<std::string> calls; // seams the flow called, in order, of those recorded
    Engine::AudioClip clickSound{"click", std::vector<float>(22050, 0.1f)};

private:
    Tuning::GameModeData _gameMode;
    Tuning::CarLibrary _carLibrary;
    Engine::NavMesh _navMesh;
    Content::Ui::HudLayout _hudLayout;
    Content::Ui::TransitionLayout _transitionLayout;
    std::vector<std::unique_ptr<Engine::Prefab>> _prefabs; // by pool identifier
    Engine::AudioSource *_effects = nullptr;
};

} // namespace Zindar::Testing
