/*
 * Creates the managers in dependency order and joins them through the game manager's seams, a set
 * of callbacks the match flow calls. MakeMixer comes first, then MakeManagers, which builds one
 * list of pool objects and shares it between the pools, the interface, the car library and the
 * game manager. Data and services follow the car library because they read its cars. The seams are
 * wired last, when the managers they capture exist.
 */
#include "content/ManagerWiring.h"

#include "bots/Bot.h"
#include "combat/Car.h"
#include "combat/CarLibrary.h"
#include "combat/Pawn.h"
#include "content/AudioTemplates.h"
#include "content/InterfaceWiring.h"
#include "content/Layers.h"
#include "content/Sounds.h"
#include "content/TemplateAssembly.h"
#include "content/TuningLoader.h"
#include "content/ui/GraphicsLayout.h"
#include "data/DataManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/services/OnlineServices.h"
#include "engine/services/OnlineServicesUpdater.h"
#include "fx/AudioManager.h"
#include "fx/GraphicsManager.h"
#include "fx/ParticleSystemManager.h"
#include "fx/SfxObject.h"
#include "match/GameManager.h"
#include "match/GameModeData.h"
#include "match/GraphicsSeams.h"
#include "pooling/PoolManager.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/CloudSaveLink.h"
#include "services/PlayService.h"
#include "ui/BusyIndicator.h"
#include "ui/SignIn.h"
#include "uikit/tween/TweenRunner.h"

#include <optional>
#include <utility>

namespace Zindar::Content {

using namespace Quorv::Zindar;

// The parts are stored by value, but their reference members still lead to the caller's objects,
// which is why those must outlive the managers.
ManagerWiring::ManagerWiring(Engine::World &world, Parts parts) : _world(world), _parts(std::move(parts)) {}

// Defined here, where the mixer and the services are complete types; the header only declares
// them, and their unique_ptr members need the full types to delete them.
ManagerWiring::~ManagerWiring() = default;

void ManagerWiring::MakeMixer() { _mixer = AudioTemplates::MakeMixer(); }

// Needs MakeMixer to have run, as the mixer is used without a null test.
const Engine::AudioMixerGroup *ManagerWiring::EffectsGroup() const {
    return _mixer->FindGroup(AudioTemplates::EffectsGroup);
}

void ManagerWiring::MakeManagers(const Engine::Prefab *sfxTemplate) {
    std::vector<Pooling::PoolObject *> items;
    // Keeps the order of the templates, so a template's position is also its index in this list.
    // The car library, the interface and the game manager all look objects up by that index.
    for (const Engine::Prefab *prefab : _parts.templates.Templates())
        items.push_back(prefab->Asset(_world)->GetComponent<Pooling::PoolObject>());
    // Comes before the managers because the house ads, the free cars and the game manager all use
    // the filled library.
    MakeCarLibrary(items);

    const std::string dir = TuningLoader::ContentDirectory();
    const std::optional<std::string> names = TuningLoader::ReadText(dir + "/bot_names.txt");

    // The scope lasts to the end of this function, so every manager below is created, given its
    // authored values and wired inside it.
    Engine::World::ConstructionScope scope(_world);
    _pools = _world.CreateGameObject("PoolManager")->AddComponent<Managers::PoolManager>();
    _pools->SetPoolItems(items);
    _parts.interface.MakeManager(items);
    MakeAudioManager(sfxTemplate);

    // the quality level and post-processing, applied whenever the main menu loads
    _graphics = Ui::GraphicsLayout::Build(_world);

    // interface animations advance here, through scene loads, whether drawn or not
    Engine::GameObject *tweens = _world.CreateGameObject("TweenRunner");
    tweens->AddComponent<Quorv::UIKit::Tweening::TweenRunner>();
    _world.DontDestroyOnLoad(tweens);

    // Sets the data manager, which WireSeams later copies into its callbacks; it must stay ahead
    // of that call.
    MakeDataAndServices();
    // If the names file can't be read, the game manager gets an empty text instead.
    MakeGameManager(items, names.value_or(""));
    WireSeams();
}

// Fills the library with the offered cars only and narrows the bots' weights to match. With
// offered cars 0 and 2 and weights {5, 3, 2}, the library holds two cars and the weights become
// {5, 2}, so position 1 means the same car in both lists.
void ManagerWiring::MakeCarLibrary(const std::vector<Pooling::PoolObject *> &items) {
    Tuning::GameModeData &gameMode = _parts.gameMode;
    const std::vector<std::size_t> &offered = _parts.templates.OfferedCars();
    std::vector<Game::Car *> cars;
    std::vector<float> chances; // the bots' weights go with the cars they weigh
    const std::vector<float> &authoredChances = gameMode.BotCarChances();
    for (const std::size_t i : offered) {
        // The cast is unchecked: the templates from kFirstCar on, one for each car index, must
        // carry a Car as their pool object.
        cars.push_back(static_cast<Game::Car *>(items[TemplateAssembly::kFirstCar + i]));
        // An offered car beyond the end of the authored weights adds no weight, which keeps the
        // index within the list.
        if (i < authoredChances.size()) chances.push_back(authoredChances[i]);
    }
    _parts.carLibrary = Tuning::CarLibrary(cars);
    // With every car offered the authored mode stays untouched. Otherwise it is rebuilt with the
    // shorter weights and its other values carried over. `authoredChances` refers into the old
    // mode, so it must not be used after this assignment.
    if (offered.size() < static_cast<std::size_t>(TemplateAssembly::kCarCount))
        gameMode = Tuning::GameModeData(std::move(chances), gameMode.ModeDuration(), gameMode.PickupableSpawnInterval(),
                                        gameMode.PlayerCount(), gameMode.RespawnDuration(),
                                        gameMode.CoinRewardPerKill(), gameMode.CoinRewards());
}

// Builds the audio manager with its three sources and the listener as children of one object,
// whose transform later serves as the listener's fallback parent. The mixer must already exist,
// and `sfxTemplate` must not be null.
void ManagerWiring::MakeAudioManager(const Engine::Prefab *sfxTemplate) {
    const Sounds &sounds = _parts.sounds;
    const Engine::AudioMixerGroup *effects = _mixer->FindGroup(AudioTemplates::EffectsGroup);
    const Engine::AudioMixerGroup *music = _mixer->FindGroup(AudioTemplates::MusicGroup);
    Engine::GameObject *audioObject = _world.CreateGameObject("AudioManager");
    _audioObject = audioObject;
    Managers::AudioManager::Authored audio;
    audio.audioMixer = _mixer.get();
    audio.effectsSource =
        _world.CreateGameObject("Effects", &audioObject->GetTransform())->AddComponent<Engine::AudioSource>();
    audio.musicSource =
        _world.CreateGameObject("Music", &audioObject->GetTransform())->AddComponent<Engine::AudioSource>();
    audio.ambienceSource =
        _world.CreateGameObject("Ambience", &audioObject->GetTransform())->AddComponent<Engine::AudioSource>();
    audio.ambienceSource->SetClip(sounds.ambience);
    audio.ambienceSource->SetLoop(true);
    audio.effectsSource->SetOutputGroup(effects);
    audio.musicSource->SetOutputGroup(music);
    // The ambience has no group of its own: it plays through the effects group, so a change to
    // that group's volume reaches it too.
    audio.ambienceSource->SetOutputGroup(effects);
    audio.effectsGroup = effects;
    audio.sfxObject = sfxTemplate->Asset(_world)->GetComponent<Audio::SfxObject>();
    // read when the match flow loads the preferences, after the data manager has them
    audio.savedVolumes = [this] {
        Managers::AudioManager::SavedVolumes saved;
        // Called before there is a data manager, it returns the default volumes.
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
}

void ManagerWiring::MakeDataAndServices() {
    // the services read the data folder for their own defaults
    Engine::OnlineServices::Settings settings;
    // A folder given explicitly wins. With none given, a private data folder "run1" leads to
    // "run1/cloud"; with an ordinary data folder the setting stays empty and the services choose.
    settings.cloudFolder = _parts.cloudFolder;
    // a private game's cloud goes with it
    if (settings.cloudFolder.empty() && _parts.privateDataFolder) settings.cloudFolder = _parts.dataFolder + "/cloud";
    _services = std::make_unique<Engine::OnlineServices>(settings);
    // The house ads advertise the offered cars by name, so a car left out of the library is not
    // advertised either.
    std::vector<std::string> houseAds;
    for (const Game::Car *car : _parts.carLibrary.Cars()) houseAds.push_back(car->Data().Name());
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
    for (Game::Car *car : _parts.carLibrary.Cars())
        if (car->Data().Price() == 0) data.defaultCarUnlocks.push_back(car->Data().Guid());
    // The authored data, with the free cars' identifiers, is in place before the cloud link is
    // installed on the manager.
    _data->SetAuthored(std::move(data));
    // every save goes up to the cloud while signed in; the sign-in merges the two
    Managers::CloudSaveLink::Install(*_data, {&UI::BusyIndicator::Show, &UI::BusyIndicator::Hide});
    _parts.interface.BuildAds();
}

// Hands the game manager its rules, sounds and templates. The mode, the bot data and the car
// library are passed as addresses of the caller's objects, not as copies.
void ManagerWiring::MakeGameManager(const std::vector<Pooling::PoolObject *> &items, const std::string &botNames) {
    const Sounds &sounds = _parts.sounds;
    _manager = _world.CreateGameObject("GameManager")->AddComponent<Managers::GameManager>();
    Managers::GameManager::Authored authored;
    authored.botNamesText = botNames;
    authored.gameModeData = &_parts.gameMode;
    authored.botData = &_parts.botData;
    authored.makeBot = &Players::Bot::Make;
    authored.carLibrary = &_parts.carLibrary;
    // Unchecked cast: the template at kPawn must carry a Pawn as its pool object.
    authored.pawn = static_cast<Game::Pawn *>(items[TemplateAssembly::kPawn]);
    // These two fields take bit masks and not layer numbers: Arena is layer 6, so its mask is 1 <<
    // 6 = 64, and Hitbox, layer 8, gives 256.
    authored.arenaLayer = Layers::Mask(Layers::Arena);
    authored.hitboxLayer = Layers::Mask(Layers::Hitbox);
    authored.killClip = sounds.kill;
    authored.endGameClip = sounds.endGame;
    authored.winClip = sounds.win;
    authored.mainMenuClip = sounds.mainMenuMusic;
    authored.gameplayClip = sounds.gameplayMusic;
    _manager->SetAuthored(authored);
}

// Fills the match flow's callbacks. They capture plain pointers to the managers, copied into
// locals first so that the lambdas don't depend on this object. The managers must live as long as
// the seams are called.
void ManagerWiring::WireSeams() {
    Managers::MatchSeams &seams = _manager->Seams();
    Managers::DataManager *dm = _data;
    // a nickname given for this game stands in until one is saved (not written)
    const std::string standIn = _parts.standInNickname;
    seams.savedNickname = [standIn, dm]() -> std::optional<std::string> {
        const std::optional<std::string> &saved = dm->Nickname();
        if ((!saved || saved->empty()) && !standIn.empty()) return standIn;
        return saved;
    };
    seams.setSavedNickname = [dm](const std::string &nickname) { dm->SetNickname(nickname); };
    seams.tryReadPreferences = [dm] { return dm->TryReadPreferences(); };
    // The defaults are assigned first, so that they are what gets written.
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
    // The ad manager is looked up on each call instead of being captured, so this and the ad
    // callbacks below do nothing while there is none.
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
        // Without an ad manager the answer is false: no banner is showing.
        return ads && ads->BannerIsActive();
    };
    Managers::AudioManager *am = _audio;
    seams.playMusic = [am](const Engine::AudioClip *clip, bool restart) { am->PlayMusic(clip, restart); };
    seams.playGlobalEffect = [am](const Engine::AudioClip *clip) { am->PlayGlobalEffect(clip); };
    seams.playAmbience = [am] { am->PlayAmbience(); };
    seams.pauseAmbience = [am] { am->PauseAmbience(); };
    seams.pauseMusic = [am] { am->PauseMusic(); };
    seams.loadAudioPreferences = [am] { am->LoadPreferences(); };
    // Pauses effects, music and ambience together; resumeChannels must cover the same three, or a
    // channel would stay paused.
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
    Engine::Transform *home = &_audioObject->GetTransform();
    seams.attachListenerTo = [am, home](Engine::Transform *t) { am->AttachListenerTo(t ? t : home); };
    seams.stopAllParticles = [] {
        if (auto *particles = Managers::ParticleSystemManager::Instance()) particles->StopAllParticle();
    };
    // Uses the graphics manager built in MakeManagers, which must not be null here.
    Managers::WireGraphicsSeams(*_graphics, seams);
    // Stays behind the other wiring, since it wraps whatever loadGameUI holds at this moment; a
    // loader assigned afterwards would drop the step that connects the touch controls.
    _parts.interface.WireSeams(seams);
}

} // namespace Zindar::Content
