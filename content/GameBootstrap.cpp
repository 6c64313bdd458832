#include "content/GameBootstrap.h"

#include "combat/Car.h"
#include "combat/MovementIndicator.h"
#include "content/ArenaBuilder.h"
#include "content/Layers.h"
#include "content/TuningLoader.h"
#include "content/art/ArtBook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/files/DataFolder.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "fx/ParticleSystemManager.h"
#include "match/LevelController.h"
#include "match/PlayArea.h"
#include "pooling/PoolObject.h"
#include "pooling/PoolObjectMarker.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Zindar::Content {

using namespace Quorv::Zindar;

GameBootstrap::GameBootstrap(Engine::World &world, const MatchSettings &settings)
    : GameBootstrap(world, settings, Presentation{}) {}

GameBootstrap::GameBootstrap(Engine::World &world, const MatchSettings &settings, const Presentation &presentation)
    : _world(world), _settings(settings), _presentation(presentation), _sounds(presentation.music),
      _templates(_sounds, presentation.art), _interface(world, _sounds, _templates, _controls, presentation.art != nullptr) {
    ClaimDataFolder();
    LoadTuning();

    _physics = std::make_unique<Engine::PhysicsWorld>(world);
    Layers::ApplyCollisionMatrix(*_physics);
    _physics->SetStaticOnlyLayers(Layers::Mask(Layers::Arena));
    _navMesh = std::make_unique<Engine::NavMesh>();

    _templates.MakePlayTemplates(_layout);
    RegisterScenes();
    _managers = std::make_unique<ManagerWiring>(
        world, ManagerWiring::Parts{_templates, _interface, _sounds, _gameMode, _botData, _carLibrary,
                                    settings.cloudFolder, _dataFolder, _privateDataFolder,
                                    settings.standInNickname});
    _managers->MakeMixer();
    // the sound objects' pool comes after every other, so no identifier moves
    const Engine::Prefab *sfx = _templates.AddSfxTemplate(_managers->EffectsGroup());
    // the interface's pools come last of all, so the play's identifiers stay as they were
    _templates.MakeInterfaceTemplates();
    _managers->MakeManagers(sfx);
}

GameBootstrap::~GameBootstrap() {
    // The objects built here point at this game's templates, layouts, physics
    // and mixer: they end while all of it still stands.
    _world.DestroyAllObjects();
    if (Engine::Navigation::Active() == _navMesh.get()) Engine::Navigation::SetActive(nullptr);
    Engine::DataFolder::SetCurrent(_previousDataFolder);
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
    const int players = _settings.players > 0 ? _settings.players : tuned.PlayerCount();
    const Quorv::GamedevKit::TimeAndDuration::Duration length =
        _settings.duration > 0.0f ? Quorv::GamedevKit::TimeAndDuration::Duration(_settings.duration)
                                  : tuned.ModeDuration();
    _gameMode = Tuning::GameModeData(tuned.BotCarChances(), length, tuned.PickupableSpawnInterval(), players,
                                     tuned.RespawnDuration(), tuned.CoinRewardPerKill(), tuned.CoinRewards());
    _ownBotData = TuningLoader::LoadBotData(dir + "/tuning/bot.json");
    _botData = DifficultyTuning::LoadLevel(dir + "/tuning/difficulty.json", _settings.DifficultyOrNormal(), _ownBotData);
    _newcomerData = DifficultyTuning::LoadNewcomer(dir + "/tuning/newcomer.json", _ownBotData);
    _layout = ArenaLayout::Load(dir + "/arenas/" + _settings.arena);
}

void GameBootstrap::RegisterScenes() {
    _world.Scenes().Register("MainMenu", [this](Engine::World &w, Engine::Scene &) { _interface.BuildMainMenu(w); });
    _world.Scenes().Register("Arena", [this](Engine::World &w, Engine::Scene &) { BuildArena(w); });
}

void GameBootstrap::BuildArena(Engine::World &w) {
    const Art::ArtBook *art = _presentation.art;
    Engine::NavMeshGeometry geometry;
    _layout.FillNavigation(geometry);
    if (!_navMesh->Build(geometry, Engine::NavMeshBuildSettings{}))
        Engine::Log::Error("Arena '{}': the navigation mesh could not be built", _layout.name);
    Engine::Navigation::SetActive(_navMesh.get());
    Engine::GameObject *solids = ArenaBuilder::BuildGeometry(w, _layout);
    if (art) art->DressArena(w, *solids, _layout);

    // one shared particle system per effect kind, and a wreck emitter per car type
    Engine::GameObject *effects = w.CreateGameObject("Effects");
    auto *particles = effects->AddComponent<Managers::ParticleSystemManager>();
    std::vector<VFX::ParticleSystemPool> kinds;
    for (int t = 0; t <= static_cast<int>(VFX::ParticleSystemPool::Type::BigSaw); ++t) {
        Engine::GameObject *system = w.CreateGameObject("Particles", &effects->GetTransform());
        kinds.push_back({static_cast<VFX::ParticleSystemPool::Type>(t),
                         system->AddComponent<Engine::ParticleSystem>(128)});
        if (art) art->DressEffect(*system, kinds.back().type);
    }
    particles->SetParticles(std::move(kinds));
    std::vector<VFX::JunkCarParticleSystem> wrecks;
    for (int t = 0; t < kCarCount; ++t) {
        Engine::GameObject *system = w.CreateGameObject("Wreck", &effects->GetTransform());
        Engine::ParticleSystem *emitter = system->AddComponent<Engine::ParticleSystem>(16);
        emitter->SetStartLifetime(8.0f);
        emitter->SetStartVelocity(glm::vec3(0.0f));
        wrecks.push_back({static_cast<Game::Car::Type>(t), emitter});
        if (art) art->DressWreck(w, *system, wrecks.back().type);
    }
    particles->SetJunkCars(std::move(wrecks));

    // pickup spawners stand in the arena as pool markers, spawned when the level loads
    for (std::size_t i = 0; i < _layout.spawners.size(); ++i) {
        Engine::GameObject *marker = w.CreateGameObject("SpawnerMarker");
        marker->SetTag("PoolObjectMarker");
        marker->GetTransform().SetPosition(_layout.spawners[i].position);
        marker->AddComponent<Pooling::PoolObjectMarker>()->SetPoolObject(
            _templates.SpawnerOf(i)->Asset(w)->GetComponent<Pooling::PoolObject>());
    }

    _templates.Hazards().Build(w, _layout, art);

    Engine::GameObject *level = w.CreateGameObject("Level");
    auto *controller = level->AddComponent<Game::LevelController>();
    auto *playArea = level->AddComponent<Game::PlayArea>();
    std::vector<Game::PlayArea::Footprint> keepOut;
    _layout.KeepOut(keepOut);
    playArea->SetKeepOut(std::move(keepOut));
    controller->SetPlayArea(playArea);
    controller->SetMovementIndicator(
        PrefabNamed("MovementIndicator")->Asset(w)->GetComponent<Game::MovementIndicator>());
    controller->SetMinimapRenderCamera(_minimap.Build(w, _layout, art ? solids : nullptr));
}

} // namespace Zindar::Content
