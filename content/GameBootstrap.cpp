/*
 * Stands a game up in a world and clears up after it. The constructor settles the data folder and
 * tuning first, because the layout, templates and managers made afterwards are built from them.
 * The destructor ends the world's objects before the members they use, then puts back what was
 * changed outside the game: the active navigation mesh, the current data folder and any temporary
 * folder made here.
 */
#include "content/GameBootstrap.h"

#include "content/Layers.h"
#include "content/TuningLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/files/DataFolder.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/PhysicsWorld.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Zindar::Content {

using namespace Quorv::Zindar;

GameBootstrap::GameBootstrap(Engine::World &world, const MatchSettings &settings)
    : GameBootstrap(world, settings, Presentation{}) {}

// Members are initialised in the order the class declares them, whatever is written here:
// _interface takes the sounds, templates and controls, so it must stay declared after all three.
GameBootstrap::GameBootstrap(Engine::World &world, const MatchSettings &settings, const Presentation &presentation)
    : _world(world), _settings(settings), _sounds(presentation.music), _templates(_sounds, presentation.art),
      _interface(world, _sounds, _templates, _controls, presentation.art != nullptr) {
    const Engine::World::Activation active(world); // what is built here registers with its own world
    ClaimDataFolder();
    LoadTuning();

    _physics = std::make_unique<Engine::PhysicsWorld>(world);
    Layers::ApplyCollisionMatrix(*_physics);
    _physics->SetStaticOnlyLayers(Layers::Mask(Layers::Arena));
    _arena = std::make_unique<ArenaScene>(_layout, _templates, presentation.art);

    _templates.MakePlayTemplates(_layout);
    RegisterScenes();
    _managers = std::make_unique<ManagerWiring>(
        world, ManagerWiring::Parts{_templates, _interface, _sounds, _gameMode, _botData, _carLibrary,
                                    settings.cloudFolder, _dataFolder, _privateDataFolder, settings.standInNickname});
    // The mixer comes first because the sound template below asks for its effects group; the
    // managers in turn need that finished template.
    _managers->MakeMixer();
    // the sound objects' pool comes after every other, so no identifier moves
    const Engine::Prefab *sfx = _templates.AddSfxTemplate(_managers->EffectsGroup());
    // the interface's pools come last of all, so the play's identifiers stay as they were
    _templates.MakeInterfaceTemplates();
    _managers->MakeManagers(sfx);
}

GameBootstrap::~GameBootstrap() {
    const Engine::World::Activation active(_world);
    // The objects built here point at this game's templates, layouts, physics
    // and mixer: they end while all of it still stands.
    _world.DestroyAllObjects();
    // Cleared only when the active mesh is this arena's, so a mesh set by another game stays in
    // place.
    if (_arena && Engine::Navigation::Active() == _arena->NavMesh()) Engine::Navigation::SetActive(nullptr);
    Engine::DataFolder::SetCurrent(_previousDataFolder);
    // A folder the settings asked for is kept; only one made by ClaimDataFolder is deleted. The
    // error_code form reports a failure instead of throwing out of the destructor.
    if (_privateDataFolder) {
        std::error_code ignored;
        std::filesystem::remove_all(_dataFolder, ignored);
    }
}

void GameBootstrap::ClaimDataFolder() {
    _previousDataFolder = Engine::DataFolder::Current();
    _dataFolder = _settings.dataFolder;
    if (_dataFolder.empty()) {
        std::error_code error;
        const std::filesystem::path base = std::filesystem::temp_directory_path(error);
        std::string pattern = ((error ? std::filesystem::path("/tmp") : base) / "zindar-game-XXXXXX").string();
        // mkdtemp creates the folder and writes its unique name over the X's in place, so
        // `pattern` then holds the real path. On failure _dataFolder stays empty and the current
        // folder is left unchanged.
        if (mkdtemp(pattern.data())) {
            _dataFolder = pattern;
            _privateDataFolder = true;
        } else {
            Engine::Log::Error("No private data folder could be made under {}; the player's files stay in memory",
                               pattern);
        }
    }
    if (!_dataFolder.empty()) Engine::DataFolder::SetCurrent(_dataFolder);
}

void GameBootstrap::LoadTuning() {
    const std::string dir = TuningLoader::ContentDirectory();
    Tuning::GameModeData tuned = TuningLoader::LoadGameModeData(dir + "/tuning/game_mode.json");
    // Zero or less means the setting was not given: players 0 takes the tuned count, players 4
    // wins over it. The duration follows the same rule.
    const int players = _settings.players > 0 ? _settings.players : tuned.PlayerCount();
    const Quorv::GamedevKit::TimeAndDuration::Duration length =
        _settings.duration > 0.0f ? Quorv::GamedevKit::TimeAndDuration::Duration(_settings.duration)
                                  : tuned.ModeDuration();
    // Built anew with the settled length and player count; the other values pass through from the
    // file.
    _gameMode = Tuning::GameModeData(tuned.BotCarChances(), length, tuned.PickupableSpawnInterval(), players,
                                     tuned.RespawnDuration(), tuned.CoinRewardPerKill(), tuned.CoinRewards());
    _ownBotData = TuningLoader::LoadBotData(dir + "/tuning/bot.json");
    // The level and the newcomer are each read over bot.json's own values, not over one another,
    // so the chosen level never changes how the newcomer drives.
    _botData =
        DifficultyTuning::LoadLevel(dir + "/tuning/difficulty.json", _settings.DifficultyOrNormal(), _ownBotData);
    _newcomerData = DifficultyTuning::LoadNewcomer(dir + "/tuning/newcomer.json", _ownBotData);
    _layout = ArenaLayout::Load(dir + "/arenas/" + _settings.arena);
}

void GameBootstrap::RegisterScenes() {
    _world.Scenes().Register("MainMenu",
                             [this](Engine::World &world, Engine::Scene &) { _interface.BuildMainMenu(world); });
    // Uses _arena through `this`, so the constructor makes the arena before registering the
    // scenes.
    _world.Scenes().Register("Arena", [this](Engine::World &world, Engine::Scene &) { _arena->Build(world); });
}

} // namespace Zindar::Content
