#include "content/GameBootstrap.h"

#include "content/TuningLoader.h"
#include "combat/Car.h"
#include "combat/Pawn.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/Navigation.h"
#include "match/GameManager.h"
#include "match/LevelController.h"
#include "match/PlayArea.h"
#include "pooling/PoolManager.h"

namespace Zindar::Content {

using namespace Quorv::Zindar;

namespace {

template <typename T> std::unique_ptr<Engine::Prefab> PooledPrefab(const std::string &name, int id) {
    return std::make_unique<Engine::Prefab>(name, [name, id](Engine::World &w, Engine::Transform *parent) {
        Engine::GameObject *root = w.CreateGameObject(name, parent);
        root->AddComponent<T>()->SetId(id);
        return root;
    });
}

} // namespace

GameBootstrap::GameBootstrap(Engine::World &world, const Options &options)
    : _world(world), _nickname(options.nickname) {
    const std::string dir = TuningLoader::ContentDirectory();
    Tuning::GameModeData tuned = TuningLoader::LoadGameModeData(dir + "/tuning/game_mode.json");
    const int players = options.playerCount > 0 ? options.playerCount : tuned.PlayerCount();
    const Quorv::GamedevKit::TimeAndDuration::Duration length =
        options.durationSeconds > 0.0f ? Quorv::GamedevKit::TimeAndDuration::Duration(options.durationSeconds)
                                       : tuned.ModeDuration();
    _gameMode = Tuning::GameModeData(tuned.BotCarChances(), length, tuned.PickupableSpawnInterval(), players,
                                     tuned.RespawnDuration(), tuned.CoinRewardPerKill(), tuned.CoinRewards());

    // templates, in pool order
    static const char *kCars[] = {"Angkot", "Bus", "Foodtruck", "Jeep", "Sedan", "TukTuk"};
    _prefabs.push_back(PooledPrefab<Game::Pawn>("Pawn", 0));
    for (int i = 0; i < 6; ++i) _prefabs.push_back(PooledPrefab<Game::Car>(kCars[i], i + 1));
    std::vector<Pooling::PoolObject *> items;
    std::vector<Game::Car *> cars;
    for (const auto &prefab : _prefabs) items.push_back(prefab->Asset(world)->GetComponent<Pooling::PoolObject>());
    for (std::size_t i = 1; i < items.size(); ++i) cars.push_back(static_cast<Game::Car *>(items[i]));
    _carLibrary = Tuning::CarLibrary(cars);

    // the arena's walkable floor
    _navMesh = std::make_unique<Engine::NavMesh>();
    Engine::NavMeshGeometry floor;
    floor.AddQuad({-60, 0, -60}, {-60, 0, 60}, {60, 0, 60}, {60, 0, -60});

    world.Scenes().Register("MainMenu", [](Engine::World &, Engine::Scene &) {});
    world.Scenes().Register("Arena", [this, floor](Engine::World &w, Engine::Scene &) {
        _navMesh->Build(floor, Engine::NavMeshBuildSettings{});
        Engine::Navigation::SetActive(_navMesh.get());
        Engine::GameObject *level = w.CreateGameObject("Level");
        auto *controller = level->AddComponent<Game::LevelController>();
        controller->SetPlayArea(level->AddComponent<Game::PlayArea>());
    });

    const std::optional<std::string> names = TuningLoader::ReadText(dir + "/bot_names.txt");
    Engine::World::ConstructionScope scope(world);
    _pools = world.CreateGameObject("PoolManager")->AddComponent<Managers::PoolManager>();
    _pools->SetPoolItems(items);
    _manager = world.CreateGameObject("GameManager")->AddComponent<Managers::GameManager>();
    Managers::GameManager::Authored authored;
    authored.botNamesText = names.value_or("");
    authored.gameModeData = &_gameMode;
    authored.carLibrary = &_carLibrary;
    authored.pawn = static_cast<Game::Pawn *>(items[0]);
    _manager->SetAuthored(authored);
    _manager->Seams().savedNickname = [this] { return _nickname; };
    _manager->Seams().setSavedNickname = [this](const std::string &nickname) { _nickname = nickname; };
}

GameBootstrap::~GameBootstrap() {
    if (Engine::Navigation::Active() == _navMesh.get()) Engine::Navigation::SetActive(nullptr);
}

} // namespace Zindar::Content
