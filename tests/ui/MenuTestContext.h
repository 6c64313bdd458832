#pragma once

#include "combat/CarLibrary.h"
#include "content/ui/AdLayout.h"
#include "content/ui/MainMenuLayout.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Material.h"
#include "engine/services/OnlineServices.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiSystem.h"
#include "match/GameManager.h"
#include "match/GameModeData.h"
#include "support/ScratchFolder.h"
#include "ui/UIManager.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quorv::Zindar::Managers {
class DataManager;
class PoolManager;
} // namespace Quorv::Zindar::Managers
namespace Quorv::Zindar::UI {
class AdInterstitial;
class CarSelection;
class MainMenu;
} // namespace Quorv::Zindar::UI
namespace Quorv::Zindar::Windows {
class PostGame;
}

namespace Zindar::Testing {

using namespace Quorv::Zindar;

// The game between matches in a world of its own: the real main-menu scene
// (turntable dressed, plain pictures) over a library of three cars, the
// standings, message and nickname windows from their layouts, a data
// manager saving into a scratch folder behind the match flow's data seams,
// analytics writing to an events file there, the house ads (the "Jeep"
// advertised) drawn by their layout, and a flat arena for short matches. A 1280x720 window fed by a scripted mouse, one frame per step.
class MenuTestContext {
public:
    struct Options {
        std::int32_t coins = 0;
        int playerCount = 4;
        float modeSeconds = 300.0f;
        std::vector<int> coinRewards{100, 50, 25};
        int coinRewardPerKill = 10;
    };
    // The library: the first car is every user's, the others are for sale.
    static constexpr std::array<const char *, 3> kCarNames{"Angkot", "Jeep", "Bus"};
    static constexpr std::array<int, 3> kCarPrices{0, 500, 1200};
    static constexpr std::array<const char *, 3> kCarGuids{"3f1c0a52-6d0e-4f51-9a57-1b7e2c41a001",
                                                           "3f1c0a52-6d0e-4f51-9a57-1b7e2c41a004",
                                                           "3f1c0a52-6d0e-4f51-9a57-1b7e2c41a002"};
    static constexpr glm::vec4 kLockedColor{0.2f, 0.2f, 0.2f, 1.0f};

    MenuTestContext() : MenuTestContext(Options{}) {}
    explicit MenuTestContext(const Options &options);
    ~MenuTestContext();

    // ---- frames and input
    void Frame();
    void Frames(int count);
    void Seconds(float seconds);
    void Click(const Engine::Behaviour &element); // press and release over its centre, two frames
    // Presses at `from`, moves in `steps` equal frames to `to`, releases.
    void Drag(glm::vec2 from, glm::vec2 to, int steps);

    // ---- the flow
    bool StartMatch(); // main menu -> play; false if play never started
    bool IsInPool(const Engine::Behaviour &instance) const;
    int CallIndex(const std::string &name) const; // first time the seam was called, or -1
    int CountCalls(const std::string &name) const;
    UI::MainMenu *Menu() const;
    UI::CarSelection *Selection() const;
    Windows::PostGame *ShownPostGame() const;
    Game::Car *LibraryCar(int index) const { return _carLibrary.Cars()[static_cast<std::size_t>(index)]; }
    Engine::Material &CarMaterial(int index) { return _carMaterials[static_cast<std::size_t>(index)]; }
    std::string SaveFileText() const;
    std::uint64_t AnalyticsEvents() { return services->Analytics().EventsLogged(); }

    ScratchFolder scratch; // first: the data folder everything writes to
    std::unique_ptr<Engine::OnlineServices> services;
    Engine::World world;
    std::unique_ptr<Engine::UiSystem> ui;
    Engine::ScriptedInputBackend script;
    Engine::InputState input;
    Engine::UiMesh mesh;

    Managers::GameManager *manager = nullptr;
    Managers::DataManager *data = nullptr;
    Managers::PoolManager *pools = nullptr;
    Managers::UIManager *interface = nullptr;
    UI::AdInterstitial *adCard = nullptr; // the full-screen house ad
    std::vector<std::string> calls;       // seams the flow called, in order, of those recorded
    Engine::AudioClip clickSound{"click", std::vector<float>(2205, 0.1f)};

private:
    Tuning::GameModeData _gameMode;
    Tuning::CarLibrary _carLibrary;
    std::array<Engine::Material, 3> _carMaterials;
    Engine::NavMesh _navMesh;
    Content::Ui::MainMenuLayout _mainMenu;
    Content::Ui::AdLayout _ads;
    std::vector<std::unique_ptr<Engine::Prefab>> _prefabs; // by pool identifier
};

} // namespace Zindar::Testing
