#pragma once

#include "bots/BotData.h"
#include "combat/CarLibrary.h"
#include "content/ArenaHazards.h"
#include "content/ArenaLayout.h"
#include "content/DifficultyTuning.h"
#include "content/Sounds.h"
#include "content/ui/HudLayout.h"
#include "content/ui/MainMenuLayout.h"
#include "content/ui/MinimapLayout.h"
#include "content/ui/PawnInfoLayout.h"
#include "content/ui/AdLayout.h"
#include "content/ui/SignInLayout.h"
#include "content/ui/TransitionLayout.h"
#include "match/GameModeData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioMixer;
class OnlineServices;
class NavMesh;
class PhysicsWorld;
class Prefab;
class World;
} // namespace Engine
namespace Quorv::Zindar::Pooling {
class PoolObject;
}
namespace Quorv::Zindar::Managers {
class AudioManager;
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
class IconSprites;
}

// Puts the game into a world: tuning read from the content folder, generated
// sounds, the templates of the pool manager (the interface's included), the
// main-menu and arena scenes, physics, and the managers.
class GameBootstrap {
public:
    struct Options {
        // stands in while no nickname is saved, never written; empty: the first start asks
        std::string nickname;
        int playerCount = 0;          // 0: the tuning's
        float durationSeconds = 0.0f; // 0: the tuning's
        std::string arenaLayout = "arena.json"; // under content/arenas
        // Windowed runs only: dresses every template copy, the arena and the
        // effects with its looks; it must outlive the game. Headless runs
        // leave it null and build no meshes.
        const Art::ArtBook *art = nullptr;
        // The player's files (save data, preferences, events). Empty: a
        // private folder made for this game and removed with it, so a test
        // or a tournament worker never touches the player's own.
        std::string dataFolder;
        // The cloud saves' folder; empty: beside the data folder.
        std::string cloudFolder;
        // Makes the music and the arena ambience, for a game that is heard;
        // headless runs leave those loops out (their clips stay null).
        bool music = false;
        // How well the bots play; normal is bot.json as it is.
        DifficultyTuning::Level difficulty = DifficultyTuning::Level::Normal;
    };

    // Pool identifiers of the templates, in pool order.
    enum PoolId : int { kPawn = 0, kMotor = 1, kFirstCar = 2 };
    static constexpr int kCarCount = 6;

    GameBootstrap(Engine::World &world, const Options &options);
    ~GameBootstrap();

    Quorv::Zindar::Managers::GameManager *Manager() const { return _manager; }
    Quorv::Zindar::Managers::PoolManager *Pools() const { return _pools; }
    Quorv::Zindar::Managers::UIManager *Interface() const { return _ui; }
    Quorv::Zindar::Managers::DataManager *Data() const { return _data; }
    Engine::OnlineServices &Services() const { return *_services; }
    const std::string &DataFolder() const { return _dataFolder; }
    // The interface's pictures; null without a window.
    const Ui::IconAtlas *Atlas() const { return _atlas.get(); }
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
    const Engine::Prefab &PoolPrefab(int id) const { return *_templates[static_cast<std::size_t>(id)]; }
    // A template by name ("Cannon", "Armor", ...); null when there is none.
    const Engine::Prefab *PrefabNamed(const std::string &name) const;

private:
    void MakeTemplates();
    const Engine::Prefab *AddTemplate(std::unique_ptr<Engine::Prefab> prefab);
    // One a layout keeps; it takes the next identifier.
    const Engine::Prefab *AddTemplate(const Engine::Prefab *prefab);
    int NextId() const { return static_cast<int>(_templates.size()); }
    void MakeInterfaceTemplates();
    void MakeInterface(const std::vector<Quorv::Zindar::Pooling::PoolObject *> &items);
    void MakeDataAndServices();
    void RegisterScenes();
    void MakeManagers();

    Engine::World &_world;
    Options _options;
    Quorv::Zindar::Tuning::GameModeData _gameMode;
    Quorv::Zindar::Tuning::BotData _botData;
    Quorv::Zindar::Tuning::BotData _ownBotData; // bot.json's, at no level
    Quorv::Zindar::Tuning::BotData _newcomerData;
    Quorv::Zindar::Tuning::CarLibrary _carLibrary;
    std::vector<std::size_t> _offeredCars; // indexes of the car templates in the library
    ArenaLayout _layout;
    Sounds _sounds;
    std::vector<std::unique_ptr<Engine::Prefab>> _prefabs;
    std::vector<const Engine::Prefab *> _templates; // every pool's, by identifier
    std::unique_ptr<Ui::IconAtlas> _atlas;
    std::unique_ptr<Ui::IconSprites> _icons; // one per icon, with or without the atlas
    Ui::HudLayout _hudLayout;
    Ui::TransitionLayout _transitionLayout;
    std::unique_ptr<Ui::PawnInfoLayout> _labels;
    Ui::MinimapLayout _minimap;
    Ui::MainMenuLayout _mainMenu;
    Ui::SignInLayout _signInLayout;
    Ui::AdLayout _adLayout;
    std::unique_ptr<Engine::Prefab> _busyIndicator;
    struct InterfaceIds {
        int controls = -1, hud = -1, respawn = -1, text = -1, generic = -1, pause = -1, inputNickname = -1,
            editNickname = -1, postGame = -1, transition = -1, settings = -1;
    } _interfaceIds;
    std::vector<const Engine::Prefab *> _spawnerOf; // per layout spawner, its spawner template
    ArenaHazards _hazards;
    std::unique_ptr<Engine::NavMesh> _navMesh;
    std::unique_ptr<Engine::PhysicsWorld> _physics;
    std::unique_ptr<Engine::AudioMixer> _mixer;
    std::string _nickname;
    Quorv::Zindar::Managers::GameManager *_manager = nullptr;
    Quorv::Zindar::Managers::PoolManager *_pools = nullptr;
    Quorv::Zindar::Managers::AudioManager *_audio = nullptr;
    Quorv::Zindar::Managers::UIManager *_ui = nullptr;
    Quorv::Zindar::Managers::DataManager *_data = nullptr;
    std::string _dataFolder;
    std::string _previousDataFolder;
    bool _privateDataFolder = false;
    std::unique_ptr<Engine::OnlineServices> _services;
};

} // namespace Zindar::Content
