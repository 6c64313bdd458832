#include "content/GameBootstrap.h"

#include "combat/Car.h"
#include "combat/MovementIndicator.h"
#include "combat/Pawn.h"
#include "content/ArenaBuilder.h"
#include "content/ArenaHazards.h"
#include "content/AudioTemplates.h"
#include "content/CarTemplates.h"
#include "content/Layers.h"
#include "content/PawnTemplates.h"
#include "content/PickupTemplates.h"
#include "content/SkillTemplates.h"
#include "content/SkillTuning.h"
#include "content/WeaponTemplates.h"
#include "content/WeaponTuning.h"
#include "content/TuningLoader.h"
#include "content/art/ArtBook.h"
#include "content/ui/ControlsLayout.h"
#include "content/ui/GraphicsLayout.h"
#include "content/ui/IconAtlas.h"
#include "content/ui/IconSprites.h"
#include "content/ui/PostGameLayout.h"
#include "content/ui/WindowLayouts.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/files/DataFolder.h"
#include "engine/services/OnlineServices.h"
#include "engine/services/OnlineServicesUpdater.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "fx/AudioManager.h"
#include "fx/GraphicsManager.h"
#include "fx/ParticleSystemManager.h"
#include "fx/SfxObject.h"
#include "match/GameManager.h"
#include "match/LevelController.h"
#include "match/PlayArea.h"
#include "pooling/PoolManager.h"
#include "pooling/PoolObjectMarker.h"
#include "data/DataManager.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/CloudSaveLink.h"
#include "services/PlayService.h"
#include "ui/SignIn.h"
#include "ui/UIManager.h"
#include "uikit/tween/TweenRunner.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Zindar::Content {

using namespace Quorv::Zindar;

namespace {
const char *kCarFiles[GameBootstrap::kCarCount] = {"angkot", "bus", "foodtruck", "jeep", "sedan", "tuktuk"};
} // namespace

GameBootstrap::GameBootstrap(Engine::World &world, const Options &options)
    : _world(world), _options(options), _sounds(options.music), _nickname(options.nickname) {
    const Engine::World::Activation active(world); // what is built here registers with its own world
    // the player's files: where asked, else a folder of this game's own
    _previousDataFolder = Engine::DataFolder::Current();
    _dataFolder = options.dataFolder;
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
    const std::string dir = TuningLoader::ContentDirectory();
    Tuning::GameModeData tuned = TuningLoader::LoadGameModeData(dir + "/tuning/game_mode.json");
    const int players = options.playerCount > 0 ? options.playerCount : tuned.PlayerCount();
    const Quorv::GamedevKit::TimeAndDuration::Duration length =
        options.durationSeconds > 0.0f ? Quorv::GamedevKit::TimeAndDuration::Duration(options.durationSeconds)
                                       : tuned.ModeDuration();
    _gameMode = Tuning::GameModeData(tuned.BotCarChances(), length, tuned.PickupableSpawnInterval(), players,
                                     tuned.RespawnDuration(), tuned.CoinRewardPerKill(), tuned.CoinRewards());
    _ownBotData = TuningLoader::LoadBotData(dir + "/tuning/bot.json");
    _botData = DifficultyTuning::LoadLevel(dir + "/tuning/difficulty.json", options.difficulty, _ownBotData);
    _newcomerData = DifficultyTuning::LoadNewcomer(dir + "/tuning/newcomer.json", _ownBotData);
    _layout = ArenaLayout::Load(dir + "/arenas/" + options.arenaLayout);

    _physics = std::make_unique<Engine::PhysicsWorld>(world);
    Layers::ApplyCollisionMatrix(*_physics);
    _physics->SetStaticOnlyLayers(Layers::Mask(Layers::Arena));
    _navMesh = std::make_unique<Engine::NavMesh>();

    MakeTemplates();
    RegisterScenes();
    MakeManagers();
}

GameBootstrap::~GameBootstrap() {
    const Engine::World::Activation active(_world);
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

const Engine::Prefab *GameBootstrap::AddTemplate(std::unique_ptr<Engine::Prefab> prefab) {
    _prefabs.push_back(std::move(prefab));
    _templates.push_back(_prefabs.back().get());
    return _templates.back();
}

const Engine::Prefab *GameBootstrap::AddTemplate(const Engine::Prefab *prefab) {
    _templates.push_back(prefab);
    return prefab;
}

const Engine::Prefab *GameBootstrap::PrefabNamed(const std::string &name) const {
    for (const Engine::Prefab *prefab : _templates)
        if (prefab && prefab->Name() == name) return prefab;
    return nullptr;
}

void GameBootstrap::MakeTemplates() {
    const std::string dir = TuningLoader::ContentDirectory();
    const std::string tuning = dir + "/tuning/";
    // pictures only where they are seen; headless the interface's shapes stay plain
    if (_options.art) _atlas = std::make_unique<Ui::IconAtlas>();
    _icons = std::make_unique<Ui::IconSprites>(_atlas.get()); // the skills' button pictures
    const Ui::IconSprites *icons = _icons.get();
    _labels = std::make_unique<Ui::PawnInfoLayout>(_atlas.get());
    // pawn, motor and cars first: their identifiers are fixed
    _prefabs.resize(kFirstCar);
    _prefabs[kMotor] = PawnTemplates::MakeMotorPrefab("Motor", kMotor);
    _prefabs[kPawn] = PawnTemplates::MakePawnPrefab("Pawn", kPawn, _prefabs[kMotor].get(),
                                                    Layers::Mask(Layers::Arena),
                                                    SkillTuning::LoadRamData(tuning + "ram.json", &_sounds, icons), _sounds.drop,
                                                    _labels.get());
    _templates = {_prefabs[kPawn].get(), _prefabs[kMotor].get()};
    const CarTemplates::Clips clips{_sounds.explosion, _sounds.engineIdle, _sounds.engineRun, _sounds.drifting};
    std::vector<Tuning::CarData> cars;
    std::vector<std::string> carPaths;
    for (int i = 0; i < kCarCount; ++i) {
        Game::Car::Type type;
        carPaths.push_back(tuning + "cars/" + kCarFiles[i] + ".json");
        const Tuning::CarData data = CarTemplates::LoadCarData(carPaths.back(), clips, type);
        AddTemplate(CarTemplates::MakePrefab(data.Name().empty() ? kCarFiles[i] : data.Name(), NextId(), data, type));
        cars.push_back(data);
    }
    // every template stays, so no pool identifier moves; only distinct cars are offered
    _offeredCars = CarTemplates::DistinctCars(cars, carPaths);

    AddTemplate(PawnTemplates::MakeMovementIndicatorPrefab("MovementIndicator", NextId()));

    // weapons and their projectiles
    const auto cannon = WeaponTuning::LoadCannonData(tuning + "cannon.json", &_sounds, icons);
    const auto gun = WeaponTuning::LoadMachineGunData(tuning + "machine_gun.json", &_sounds, icons);
    const Engine::Prefab *explosion = AddTemplate(WeaponTemplates::MakeExplosionPrefab("Explosion", NextId(), cannon));
    const Engine::Prefab *ball = AddTemplate(WeaponTemplates::MakeCannonBallPrefab("CannonBall", NextId(), explosion));
    const Engine::Prefab *bullet = AddTemplate(WeaponTemplates::MakeBulletPrefab("Bullet", NextId()));
    const Engine::Prefab *cannonSkill = AddTemplate(WeaponTemplates::MakeCannonPrefab("Cannon", NextId(), cannon, ball));
    const Engine::Prefab *gunSkill = AddTemplate(WeaponTemplates::MakeMachineGunPrefab("MachineGun", NextId(), gun, bullet));
    const Engine::Prefab *sawSkill = AddTemplate(SkillTemplates::MakeSawBladePrefab(
        "SawBlade", NextId(), SkillTuning::LoadSawBladeData(tuning + "saw_blade.json", &_sounds, icons)));
    const Engine::Prefab *shield = AddTemplate(
        SkillTemplates::MakeShieldPrefab("Shield", NextId(), SkillTuning::LoadShieldData(tuning + "shield.json")));

    // pickups, named as the arena layouts name them
    const Engine::Prefab *body = AddTemplate(PickupTemplates::MakeBodyPrefab("PickupBody", NextId()));
    const auto skillPickup = WeaponTuning::LoadPickupableData(tuning + "skill_pickup.json", &_sounds);
    AddTemplate(PickupTemplates::MakeArmorPrefab(
        "Armor", NextId(), WeaponTuning::LoadArmorData(tuning + "armor.json", &_sounds), body));
    AddTemplate(PickupTemplates::MakeRepairKitPrefab(
        "RepairKit", NextId(), WeaponTuning::LoadRepairKitData(tuning + "repair_kit.json", &_sounds), body));
    AddTemplate(PickupTemplates::MakeShieldPickupPrefab(
        "ShieldPickup", NextId(), WeaponTuning::LoadPickupableData(tuning + "shield_pickup.json", &_sounds), body,
        shield));
    AddTemplate(PickupTemplates::MakeSkillPickupPrefab("CannonPickup", NextId(), skillPickup, body, cannonSkill));
    AddTemplate(PickupTemplates::MakeSkillPickupPrefab("MachineGunPickup", NextId(), skillPickup, body, gunSkill,
                                                      PickupTemplates::Burst::machinegunPickup));
    AddTemplate(PickupTemplates::MakeSkillPickupPrefab("SawBladePickup", NextId(), skillPickup, body, sawSkill));

    // one spawner template per distinct pickup list of the layout
    std::vector<std::pair<std::vector<std::string>, const Engine::Prefab *>> spawners;
    for (const ArenaLayout::Spawner &spawner : _layout.spawners) {
        const Engine::Prefab *found = nullptr;
        for (const auto &[names, prefab] : spawners)
            if (names == spawner.pickups) found = prefab;
        if (!found) {
            std::vector<const Engine::Prefab *> pickups;
            for (const std::string &name : spawner.pickups) {
                const Engine::Prefab *pickup = PrefabNamed(name);
                if (pickup)
                    pickups.push_back(pickup);
                else
                    Engine::Log::Error("Arena '{}': no pickup template named '{}'; the spawner leaves it out",
                                       _layout.name, name);
            }
            found = AddTemplate(PickupTemplates::MakeSpawnerPrefab(
                "PickupSpawner" + std::to_string(spawners.size()), NextId(), std::move(pickups)));
            spawners.emplace_back(spawner.pickups, found);
        }
        _spawnerOf.push_back(found);
    }

    // the arena's hazards
    _hazards.MakeTemplates(
        _layout, tuning, &_sounds,
        [this](std::unique_ptr<Engine::Prefab> prefab) { return AddTemplate(std::move(prefab)); },
        [this] { return NextId(); });

    // a window's looks go onto every copy, the pool's stored ones included
    if (_options.art)
        for (const auto &prefab : _prefabs) prefab->SetDresser(_options.art->Dresser());
}

void GameBootstrap::MakeInterfaceTemplates() {
    const Ui::IconAtlas *atlas = _atlas.get();
    _interfaceIds.controls = NextId();
    AddTemplate(Ui::MakeControlsPrefab("Controls", NextId(), atlas));
    _interfaceIds.hud = NextId();
    _interfaceIds.respawn = NextId() + 1;
    _interfaceIds.text = NextId() + 2;
    _hudLayout.SetCountdownClip(_sounds.countdown);
    _hudLayout.MakeTemplates(atlas, _interfaceIds.hud, _interfaceIds.respawn, _interfaceIds.text);
    AddTemplate(_hudLayout.HudTemplate());
    AddTemplate(_hudLayout.RespawnTemplate());
    AddTemplate(_hudLayout.FullscreenTextTemplate());
    _interfaceIds.generic = NextId();
    AddTemplate(Ui::WindowLayouts::MakeGenericPrefab("GenericWindow", NextId(), atlas, _sounds.click));
    _interfaceIds.pause = NextId();
    AddTemplate(Ui::WindowLayouts::MakePausePrefab("PauseWindow", NextId(), atlas, _sounds.click));
    _interfaceIds.inputNickname = NextId();
    AddTemplate(Ui::WindowLayouts::MakeInputNicknamePrefab("InputNicknameWindow", NextId(), atlas, _sounds.click));
    _interfaceIds.editNickname = NextId();
    AddTemplate(Ui::WindowLayouts::MakeEditNicknamePrefab("EditNicknameWindow", NextId(), atlas, _sounds.click));
    const Engine::Prefab *entry = AddTemplate(Ui::PostGameLayout::MakeEntryPrefab("LeaderboardsEntry", NextId(), atlas));
    _interfaceIds.postGame = NextId();
    AddTemplate(Ui::PostGameLayout::MakePostGamePrefab("PostGameWindow", NextId(), atlas, _sounds.click, entry));
    _interfaceIds.settings = NextId();
    AddTemplate(Ui::WindowLayouts::MakeSettingsPrefab("SettingsWindow", NextId(), atlas, _sounds.click));
    _busyIndicator = Ui::WindowLayouts::MakeBusyIndicatorPrefab("BusyIndicator", atlas);
    _interfaceIds.transition = NextId();
    AddTemplate(_transitionLayout.Template(atlas, NextId()));
}

void GameBootstrap::MakeDataAndServices() {
    // the services read the data folder for their own defaults
    Engine::OnlineServices::Settings settings;
    settings.cloudFolder = _options.cloudFolder;
    // a private game's cloud goes with it
    if (settings.cloudFolder.empty() && _privateDataFolder) settings.cloudFolder = _dataFolder + "/cloud";
    _services = std::make_unique<Engine::OnlineServices>(settings);
    std::vector<std::string> houseAds;
    for (const Game::Car *car : _carLibrary.Cars()) houseAds.push_back(car->Data().Name());
    _services->Ads().SetHouseAds(std::move(houseAds));
    Engine::GameObject *online = _world.CreateGameObject("OnlineServices");
    _world.DontDestroyOnLoad(online);
    online->AddComponent<Engine::OnlineServicesUpdater>();
    online->AddComponent<AdsIntegration::AdManager>();
    online->AddComponent<Managers::AnalyticsManager>();

    _data = _world.CreateGameObject("DataManager")->AddComponent<Managers::DataManager>();
    Managers::DataManager::Authored data;
    data.userData.nickname = std::string(); // chosen on the first start
    // what costs nothing is every new player's
    for (Game::Car *car : _carLibrary.Cars())
        if (car->Data().Price() == 0) data.defaultCarUnlocks.push_back(car);
    _data->SetAuthored(std::move(data));
    // every save goes up to the cloud while signed in; the sign-in merges the two
    Managers::CloudSaveLink::Install(*_data);
    // the house ads, drawn over the match and the menu
    _adLayout.Build(_world, _atlas.get(), _sounds.click);
}

void GameBootstrap::MakeInterface(const std::vector<Pooling::PoolObject *> &items) {
    auto at = [&items](int id) { return items[static_cast<std::size_t>(id)]; };
    _ui = _world.CreateGameObject("UIManager")->AddComponent<Managers::UIManager>();
    Managers::UIManager::Authored authored;
    authored.controls = at(_interfaceIds.controls);
    authored.fullscreenText = at(_interfaceIds.text);
    authored.hud = at(_interfaceIds.hud);
    authored.inputNicknameWindow = at(_interfaceIds.inputNickname);
    authored.pauseWindow = at(_interfaceIds.pause);
    authored.respawn = at(_interfaceIds.respawn);
    authored.transition = at(_interfaceIds.transition);
    authored.editNicknameWindow = at(_interfaceIds.editNickname);
    authored.genericWindow = at(_interfaceIds.generic);
    authored.postGameWindow = at(_interfaceIds.postGame);
    authored.settingsWindow = at(_interfaceIds.settings);
    authored.bufferingObject = _busyIndicator.get();
    authored.signInWindow = _signInLayout.Template(_atlas.get());
    _ui->SetAuthored(authored);
}

void GameBootstrap::RegisterScenes() {
    _world.Scenes().Register("MainMenu", [this](Engine::World &w, Engine::Scene &) {
        _mainMenu.Build(w, _atlas.get(), _sounds.click, _options.art != nullptr);
    });
    _world.Scenes().Register("Arena", [this](Engine::World &w, Engine::Scene &) {
        Engine::NavMeshGeometry geometry;
        _layout.FillNavigation(geometry);
        if (!_navMesh->Build(geometry, Engine::NavMeshBuildSettings{}))
            Engine::Log::Error("Arena '{}': the navigation mesh could not be built", _layout.name);
        Engine::Navigation::SetActive(_navMesh.get());
        Engine::GameObject *solids = ArenaBuilder::BuildGeometry(w, _layout);
        if (_options.art) _options.art->DressArena(w, *solids, _layout);

        // one shared particle system per effect kind, and a wreck emitter per car type
        Engine::GameObject *effects = w.CreateGameObject("Effects");
        auto *particles = effects->AddComponent<Managers::ParticleSystemManager>();
        std::vector<VFX::ParticleSystemPool> kinds;
        for (int t = 0; t <= static_cast<int>(VFX::ParticleSystemPool::Type::BigSaw); ++t) {
            Engine::GameObject *system = w.CreateGameObject("Particles", &effects->GetTransform());
            kinds.push_back({static_cast<VFX::ParticleSystemPool::Type>(t),
                             system->AddComponent<Engine::ParticleSystem>(128)});
            if (_options.art) _options.art->DressEffect(*system, kinds.back().type);
        }
        particles->SetParticles(std::move(kinds));
        std::vector<VFX::JunkCarParticleSystem> wrecks;
        for (int t = 0; t < kCarCount; ++t) {
            Engine::GameObject *system = w.CreateGameObject("Wreck", &effects->GetTransform());
            Engine::ParticleSystem *emitter = system->AddComponent<Engine::ParticleSystem>(16);
            emitter->SetStartLifetime(8.0f);
            emitter->SetStartVelocity(glm::vec3(0.0f));
            wrecks.push_back({static_cast<Game::Car::Type>(t), emitter});
            if (_options.art) _options.art->DressWreck(w, *system, wrecks.back().type);
        }
        particles->SetJunkCars(std::move(wrecks));

        // pickup spawners stand in the arena as pool markers, spawned when the level loads
        for (std::size_t i = 0; i < _layout.spawners.size(); ++i) {
            Engine::GameObject *marker = w.CreateGameObject("SpawnerMarker");
            marker->SetTag("PoolObjectMarker");
            marker->GetTransform().SetPosition(_layout.spawners[i].position);
            marker->AddComponent<Pooling::PoolObjectMarker>()->SetPoolObject(
                _spawnerOf[i]->Asset(w)->GetComponent<Pooling::PoolObject>());
        }

        _hazards.Build(w, _layout, _options.art);

        Engine::GameObject *level = w.CreateGameObject("Level");
        auto *controller = level->AddComponent<Game::LevelController>();
        auto *playArea = level->AddComponent<Game::PlayArea>();
        std::vector<Game::PlayArea::Footprint> keepOut;
        _layout.KeepOut(keepOut);
        playArea->SetKeepOut(std::move(keepOut));
        controller->SetPlayArea(playArea);
        controller->SetMovementIndicator(
            PrefabNamed("MovementIndicator")->Asset(w)->GetComponent<Game::MovementIndicator>());
        controller->SetMinimapRenderCamera(_minimap.Build(w, _layout, _options.art ? solids : nullptr));
    });
}

void GameBootstrap::MakeManagers() {
    _mixer = AudioTemplates::MakeMixer();
    const Engine::AudioMixerGroup *effects = _mixer->FindGroup(AudioTemplates::EffectsGroup);
    const Engine::AudioMixerGroup *music = _mixer->FindGroup(AudioTemplates::MusicGroup);
    // the sound objects' pool comes after every other, so no identifier moves
    const Engine::Prefab *sfx = AddTemplate(AudioTemplates::MakeSfxObjectPrefab("SfxObject", NextId(), effects));
    // the interface's pools come last of all, so the play's identifiers stay as they were
    MakeInterfaceTemplates();

    std::vector<Pooling::PoolObject *> items;
    std::vector<Game::Car *> cars;
    for (const Engine::Prefab *prefab : _templates)
        items.push_back(prefab->Asset(_world)->GetComponent<Pooling::PoolObject>());
    std::vector<float> chances; // the bots' weights go with the cars they weigh
    const std::vector<float> &authoredChances = _gameMode.BotCarChances();
    for (const std::size_t i : _offeredCars) {
        cars.push_back(static_cast<Game::Car *>(items[kFirstCar + i]));
        if (i < authoredChances.size())
            chances.push_back(authoredChances[i]);
    }
    _carLibrary = Tuning::CarLibrary(cars);
    if (_offeredCars.size() < static_cast<std::size_t>(kCarCount))
        _gameMode = Tuning::GameModeData(std::move(chances), _gameMode.ModeDuration(),
                                         _gameMode.PickupableSpawnInterval(), _gameMode.PlayerCount(),
                                         _gameMode.RespawnDuration(), _gameMode.CoinRewardPerKill(),
                                         _gameMode.CoinRewards());

    const std::string dir = TuningLoader::ContentDirectory();
    const std::optional<std::string> names = TuningLoader::ReadText(dir + "/bot_names.txt");

    Engine::World::ConstructionScope scope(_world);
    _pools = _world.CreateGameObject("PoolManager")->AddComponent<Managers::PoolManager>();
    _pools->SetPoolItems(items);
    MakeInterface(items);

    Engine::GameObject *audioObject = _world.CreateGameObject("AudioManager");
    Managers::AudioManager::Authored audio;
    audio.audioMixer = _mixer.get();
    audio.effectsSource = _world.CreateGameObject("Effects", &audioObject->GetTransform())->AddComponent<Engine::AudioSource>();
    audio.musicSource = _world.CreateGameObject("Music", &audioObject->GetTransform())->AddComponent<Engine::AudioSource>();
    audio.ambienceSource = _world.CreateGameObject("Ambience", &audioObject->GetTransform())->AddComponent<Engine::AudioSource>();
    audio.ambienceSource->SetClip(_sounds.ambience);
    audio.ambienceSource->SetLoop(true);
    audio.effectsSource->SetOutputGroup(effects);
    audio.musicSource->SetOutputGroup(music);
    audio.ambienceSource->SetOutputGroup(effects);
    audio.effectsGroup = effects;
    audio.sfxObject = sfx->Asset(_world)->GetComponent<Audio::SfxObject>();
    // read when the match flow loads the preferences, after the data manager has them
    audio.savedVolumes = [this] {
        Managers::AudioManager::SavedVolumes saved;
        if (!_data) return saved;
        const Game::UserPreferences preferences = _data->Preferences();
        saved.effectsVolume = preferences.effectsVolume;
        saved.musicVolume = preferences.musicVolume;
        return saved;
    };
    // the device listener goes wherever the match flow attaches this node
    Engine::GameObject *listener = _world.CreateGameObject("Listener", &audioObject->GetTransform());
    listener->AddComponent<Engine::AudioListener>();
    audio.audioListener = &listener->GetTransform();
    _audio = audioObject->AddComponent<Managers::AudioManager>();
    _audio->SetAuthored(audio);

    // the quality level and post-processing, applied whenever the main menu loads
    Managers::GraphicsManager *graphics = Ui::GraphicsLayout::Build(_world);

    // interface animations advance here, through scene loads, whether drawn or not
    Engine::GameObject *tweens = _world.CreateGameObject("TweenRunner");
    tweens->AddComponent<Quorv::UIKit::Tweening::TweenRunner>();
    _world.DontDestroyOnLoad(tweens);

    MakeDataAndServices();

    _manager = _world.CreateGameObject("GameManager")->AddComponent<Managers::GameManager>();
    Managers::GameManager::Authored authored;
    authored.botNamesText = names.value_or("");
    authored.gameModeData = &_gameMode;
    authored.botData = &_botData;
    authored.carLibrary = &_carLibrary;
    authored.pawn = static_cast<Game::Pawn *>(items[kPawn]);
    authored.arenaLayer = Layers::Mask(Layers::Arena);
    authored.hitboxLayer = Layers::Mask(Layers::Hitbox);
    authored.killClip = _sounds.kill;
    authored.endGameClip = _sounds.endGame;
    authored.winClip = _sounds.win;
    authored.mainMenuClip = _sounds.mainMenuMusic;
    authored.gameplayClip = _sounds.gameplayMusic;
    _manager->SetAuthored(authored);

    Managers::MatchSeams &seams = _manager->Seams();
    Managers::DataManager *dm = _data;
    // a nickname given for this game stands in until one is saved (not written)
    seams.savedNickname = [this, dm]() -> std::optional<std::string> {
        const std::optional<std::string> &saved = dm->Nickname();
        if ((!saved || saved->empty()) && !_nickname.empty()) return _nickname;
        return saved;
    };
    seams.setSavedNickname = [dm](const std::string &nickname) { dm->SetNickname(nickname); };
    seams.tryReadPreferences = [dm] { return dm->TryReadPreferences(); };
    seams.writeDefaultPreferences = [dm] {
        dm->AssignDefaultPreferences();
        dm->WritePreferences();
    };
    seams.assignDefaultSaveData = [dm] { dm->AssignDefaultSaveData(); };
    seams.writeSaveData = [dm] { dm->WriteSaveData(); };
    seams.savedCoins = [dm] { return dm->Coins(); };
    seams.setSavedCoins = [dm](int coins) { dm->SetCoins(coins); };
    // the first screen: the local save, the sign-in and the cloud merge, then the menu
    UI::SignIn::WireSeams(seams);
    seams.playServiceInit = [] { Managers::PlayService::Init(); };
    seams.logSignUp = [] { Managers::AnalyticsManager::LogSignUp(); };
    seams.logLevelStart = [] { Managers::AnalyticsManager::LogLevelStart(); };
    seams.logLevelEnd = [] { Managers::AnalyticsManager::LogLevelEnd(); };
    seams.logCoinsEarned = [](int coins) { Managers::AnalyticsManager::LogCoinsEarned(coins); };
    using Ads = AdsIntegration::AdManager;
    seams.requestInterstitial = [] {
        if (Ads *ads = Ads::Instance()) ads->RequestInterstitial();
    };
    seams.showInterstitial = [] {
        if (Ads *ads = Ads::Instance()) ads->ShowInterstitial();
    };
    seams.requestBanner = [] {
        if (Ads *ads = Ads::Instance()) ads->RequestBanner(Ads::AdSize::Banner(), Ads::AdPosition::Top);
    };
    seams.showBanner = [] {
        if (Ads *ads = Ads::Instance()) ads->ShowBanner(Ads::AdPosition::Bottom);
    };
    seams.hideBanner = [] {
        if (Ads *ads = Ads::Instance()) ads->HideBanner();
    };
    seams.bannerIsActive = [] {
        const Ads *ads = Ads::Instance();
        return ads && ads->BannerIsActive();
    };
    Managers::AudioManager *am = _audio;
    seams.playMusic = [am](const Engine::AudioClip *clip, bool restart) { am->PlayMusic(clip, restart); };
    seams.playGlobalEffect = [am](const Engine::AudioClip *clip) { am->PlayGlobalEffect(clip); };
    seams.playAmbience = [am] { am->PlayAmbience(); };
    seams.pauseAmbience = [am] { am->PauseAmbience(); };
    seams.pauseMusic = [am] { am->PauseMusic(); };
    seams.loadAudioPreferences = [am] { am->LoadPreferences(); };
    seams.pauseChannels = [am] {
        am->PauseGlobalEffects();
        am->PauseMusic();
        am->PauseAmbience();
    };
    seams.resumeChannels = [am] {
        am->UnPauseGlobalEffects();
        am->UnPauseMusic();
        am->UnPauseAmbience();
    };
    // without a camera of its own the game takes the ears home, off a pawn a bot may take next
    Engine::Transform *home = &audioObject->GetTransform();
    seams.attachListenerTo = [am, home](Engine::Transform *t) { am->AttachListenerTo(t ? t : home); };
    seams.stopAllParticles = [] {
        if (auto *particles = Managers::ParticleSystemManager::Instance()) particles->StopAllParticle();
    };
    graphics->WireSeams(seams);
    // before the first frame: the manager's start may already ask for the nickname window
    _ui->WireSeams(seams);
}

} // namespace Zindar::Content
