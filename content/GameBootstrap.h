#pragma once

#include "bots/BotData.h"
#include "combat/CarLibrary.h"
#include "content/ArenaLayout.h"
#include "content/ArenaScene.h"
#include "content/DifficultyTuning.h"
#include "content/InterfaceWiring.h"
#include "content/ManagerWiring.h"
#include "content/MatchSettings.h"
#include "content/Sounds.h"
#include "content/TemplateAssembly.h"
#include "engine/input/ControlsRouter.h"
#include "match/GameModeData.h"

#include <memory>
#include <string>

namespace Engine {
class OnlineServices;
class PhysicsWorld;
class Prefab;
class World;
} // namespace Engine
namespace Quorv::Zindar::Managers {
class DataManager;
class GameManager;
class PoolManager;
class UIManager;
} // namespace Quorv::Zindar::Managers

namespace Zindar::Content {

namespace Art {
class ArtBook;
}
namespace Ui {
class IconAtlas;
}

// Puts the game into a world, as the match settings ask, and holds the
// settings for the game's life. It reads the tuning from the content folder,
// makes the sounds and the physics, then runs its parts in this order (the
// pool identifiers and the objects' creation order follow it, and with them
// every seeded result):
//   TemplateAssembly  the play's templates
//   scenes            the main menu (InterfaceWiring) and the arena (ArenaScene)
//   ManagerWiring     the mixer, then the sound objects' and the interface's
//                     templates, then the managers, the interface manager
//                     (InterfaceWiring) among them, and the match flow's seams
class GameBootstrap {
public:
    // How the game is seen and heard; headless runs leave both off.
    struct Presentation {
        // Windowed runs only: dresses every template copy, the arena and the
        // effects with its looks; it must outlive the game. Headless runs
        // leave it null and build no meshes.
        const Art::ArtBook *art = nullptr;
        // Makes the music and the arena ambience, for a game that is heard;
        // headless runs leave those loops out (their clips stay null).
        bool music = false;
    };

    // Pool identifiers of the templates, in pool order.
    enum PoolId : int {
        kPawn = TemplateAssembly::kPawn,
        kMotor = TemplateAssembly::kMotor,
        kFirstCar = TemplateAssembly::kFirstCar
    };
    static constexpr int kCarCount = TemplateAssembly::kCarCount;

    GameBootstrap(Engine::World &world, const MatchSettings &settings); // headless
    GameBootstrap(Engine::World &world, const MatchSettings &settings, const Presentation &presentation);
    ~GameBootstrap();
    GameBootstrap(const GameBootstrap &) = delete;
    GameBootstrap &operator=(const GameBootstrap &) = delete;

    const MatchSettings &Settings() const { return _settings; }
    // Every way of driving the user's pawn goes through it: the window hands
    // it the keyboard and pad, the match's touch controls report to it.
    Engine::ControlsRouter &Controls() { return _controls; }
    Quorv::Zindar::Managers::GameManager *Manager() const { return _managers->Manager(); }
    Quorv::Zindar::Managers::PoolManager *Pools() const { return _managers->Pools(); }
    Quorv::Zindar::Managers::UIManager *Interface() const { return _interface.Manager(); }
    Quorv::Zindar::Managers::DataManager *Data() const { return _managers->Data(); }
    Engine::OnlineServices &Services() const { return _managers->Services(); }
    const std::string &DataFolder() const { return _dataFolder; }
    // The interface's pictures; null without a window.
    const Ui::IconAtlas *Atlas() const { return _templates.Atlas(); }
    const Quorv::Zindar::Tuning::GameModeData &GameMode() const { return _gameMode; }
    const Quorv::Zindar::Tuning::BotData &Bots() const { return _botData; }
    // How the autopilot drives the user's pawn: as bot.json's bots do whatever
    // the level, or as a new player would.
    const Quorv::Zindar::Tuning::BotData &UserDriver(DifficultyTuning::UserModel model) const {
        return model == DifficultyTuning::UserModel::Newcomer ? _newcomerData : _ownBotData;
    }
    const Quorv::Zindar::Tuning::CarLibrary &Cars() const { return _carLibrary; }
    const ArenaLayout &Layout() const { return _layout; }
    const Sounds &GetSounds() const { return _sounds; }
    Engine::PhysicsWorld &Physics() const { return *_physics; }
    const Engine::Prefab &PoolPrefab(int id) const { return _templates.PoolPrefab(id); }
    // A template by name ("Cannon", "Armor", ...); null when there is none.
    const Engine::Prefab *PrefabNamed(const std::string &name) const { return _templates.PrefabNamed(name); }

private:
    // The player's files: where asked, else a folder of this game's own.
    void ClaimDataFolder();
    void LoadTuning();
    void RegisterScenes();

    Engine::World &_world;
    MatchSettings _settings;
    std::string _dataFolder;
    std::string _previousDataFolder;
    bool _privateDataFolder = false;
    Quorv::Zindar::Tuning::GameModeData _gameMode;
    Quorv::Zindar::Tuning::BotData _botData;
    Quorv::Zindar::Tuning::BotData _ownBotData; // bot.json's, at no level
    Quorv::Zindar::Tuning::BotData _newcomerData;
    Quorv::Zindar::Tuning::CarLibrary _carLibrary;
    ArenaLayout _layout;
    Sounds _sounds;
    TemplateAssembly _templates;
    Engine::ControlsRouter _controls;
    InterfaceWiring _interface;
    std::unique_ptr<ArenaScene> _arena; // made after the physics, as the mesh always was
    std::unique_ptr<Engine::PhysicsWorld> _physics;
    std::unique_ptr<ManagerWiring> _managers; // made once the data folder is settled
};

} // namespace Zindar::Content
