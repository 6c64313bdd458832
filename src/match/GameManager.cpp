/*
 * Carries a match from sign-in to payout: it swaps the menu and arena scenes, fills the roster,
 * runs the clock, ranks the participants and pays them. Scene loads, transitions and the count-in
 * finish through callbacks, so control passes from LoadGameScene to InitializeGame, then
 * StartGame, then Update, whose clock leads into InitializePostGame. The roster _players owns the
 * participants, with slot number equal to identifier and the user in slot 0. The standings
 * _sortedPlayers hold plain pointers into it and have to be cleared or rebuilt when the roster
 * changes. Tuning and scene names come from _authored; interface, sound and saves are reached
 * through _seams.
 */
#include "match/GameManager.h"

// Sections: creation and start-up; scene flow; match start; frame step and
// clock; end of match; pause and resume; sign-up; standings; coins; roster and
// spawning.

#include "combat/CarLibrary.h"
#include "combat/Movement.h"
#include "combat/Pawn.h"
#include "data/UserData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "fx/MatchSignals.h"
#include "kit/RandomHelper.h"
#include "match/GameModeData.h"
#include "match/HumanPlayer.h"
#include "match/LevelController.h"
#include "match/PlayArea.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

namespace Quorv::Zindar::Managers {

namespace {

// An unset seam is skipped, which makes everything called this way optional. Seams that carry the
// flow onward in a callback (trySignIn, showTransition, hideTransition, startCountIn, showTimeUp)
// are invoked directly instead: skipping one would silently stop the flow, so they must be
// assigned.
template <typename F, typename... Args> void Call(const F &seam, Args &&...args) {
    if (seam) seam(std::forward<Args>(args)...);
}

// The objects below the match flow find it through these.
MatchSignals *CurrentSignals() { return GameManager::Instance(); }
// Asks for the active world's instance at each call rather than keeping a pointer, so the answer
// is null while that world has no manager.
Game::Scorekeeper *CurrentScorekeeper() { return GameManager::Instance(); }

// Built on first use and kept until the program ends, so Awake can store its address in _authored.
const Tuning::GameModeData &DefaultGameMode() {
    static const Tuning::GameModeData defaults;
    return defaults;
}

} // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

// Has to run before Awake, which parses the bot names once and fills in missing match tuning. A
// later call would leave _botNames from the earlier text and could put a null tuning pointer back.
void GameManager::SetAuthored(Authored authored) { _authored = std::move(authored); }

// ---------------------------------------------------------------- creation and start-up

void GameManager::Awake() {
    MatchSignals::SetLookup(&CurrentSignals);
    Game::Scorekeeper::SetLookup(&CurrentScorekeeper);
    // On false this object is already marked for destruction, so a duplicate manager must not
    // persist across scenes or start the play service a second time.
    if (!Register()) return;
    // The manager unloads the scenes around it and continues in their callbacks, so it has to
    // outlive them.
    GetWorld().DontDestroyOnLoad(GetGameObject());
    if (!_authored.gameModeData) {
        Engine::Log::Error("GameManager: no match tuning assigned; using the defaults");
        _authored.gameModeData = &DefaultGameMode();
    }
    ParseBotNames();
    Call(_seams.playServiceInit);
}

void GameManager::Start() {
    Engine::Input::SetMultiTouchEnabled(false);
    // The menu is set up from this callback alone. It receives no result, so the steps after it
    // are the same however sign-in went.
    _seams.trySignIn([this] { InitializeMainMenu(); });
}

void GameManager::OnDestroy() { Singleton<GameManager>::OnDestroy(); }

void GameManager::InitializeMainMenu() {
    // A missing reader counts as a failed read. Defaults are written before the audio preferences
    // are loaded from them.
    if (!_seams.tryReadPreferences || !_seams.tryReadPreferences()) Call(_seams.writeDefaultPreferences);
    Call(_seams.loadAudioPreferences);
    // only a nickname saved empty asks for one; a save without any goes on
    const std::optional<std::string> nickname =
        _seams.savedNickname ? _seams.savedNickname() : std::optional<std::string>(std::string());
    // Three cases: no saved nickname (nullopt) goes to the menu, "Kim" goes to the menu, and ""
    // falls through to the nickname window. An unassigned seam is treated as "" and so opens the
    // window too.
    if (!nickname || !nickname->empty()) {
        LoadMainMenuScene();
        return;
    }
    // first start: the nickname window calls SignUp and LoadMainMenuScene
    Call(_seams.showNicknameWindow);
    // This path has not gone through LoadMainMenu, which otherwise starts the menu music.
    Call(_seams.playMusic, _authored.mainMenuClip, false);
    Call(_seams.setQualityLevel, 2);
}

// ---------------------------------------------------------------- scene flow

void GameManager::LoadMainMenuScene() {
    Engine::SceneManager &scenes = GetWorld().Scenes();
    // Without a loaded arena there is no level to take down and nothing to cover, so the menu
    // loads at once, with no transition and a roster of the user alone.
    if (!scenes.IsSceneLoaded(_authored.gameScene)) {
        ResetPlayers(1);
        ResetLeaderboards();
        LoadMainMenu(nullptr);
        return;
    }
    Call(_seams.hideBanner);
    _seams.showTransition([this] {
        // Quitting from the pause window arrives here with a time scale of 0, which would
        // otherwise carry over into the menu.
        Engine::Time::SetTimeScale(1.0f);
        _paused = false;
        Call(_seams.showInterstitial);
        Call(_seams.attachListenerTo, nullptr);
        ResetPlayers(1);
        ResetLeaderboards();
        // UnloadLevel still needs the controller, so the pointer is cleared after it. It is
        // cleared before the scene goes, so that later calls see null instead of an object that is
        // being unloaded.
        UnloadLevel();
        _currentLevelController = nullptr;
        // The menu is loaded once the arena has gone, and the transition is lifted from
        // LoadMainMenu's callback, so the change stays covered until then.
        GetWorld().Scenes().UnloadSceneAsync(_authored.gameScene,
                                             [this] { LoadMainMenu([this] { _seams.hideTransition(nullptr); }); });
    });
}

// The callback may be null. It runs straight after the scene load is requested, before the state
// becomes MainMenu.
void GameManager::LoadMainMenu(std::function<void()> callback) {
    Call(_seams.loadGraphicsPreferences);
    Call(_seams.cameraFitBackground);
    Call(_seams.fitTransitionBackground, _seams.cameraAspect ? _seams.cameraAspect() : 1.0f);
    Call(_seams.requestBanner);
    GetWorld().ReleaseUnusedAssets();
    GetWorld().Scenes().LoadSceneAdditive(_authored.mainMenuScene);
    if (callback) callback();
    _currentState = State::MainMenu;
    Call(_seams.stopAllParticles);
    Call(_seams.cameraSetBackground, true);
    Engine::Input::SetMultiTouchEnabled(false);
    Call(_seams.playMusic, _authored.mainMenuClip, false);
    Call(_seams.pauseAmbience);
    // The flag lives inside the mutable lambda and survives between runs: the first run sets it
    // and yields a frame, the second syncs the camera and ends.
    StartRoutine([this, waited = false]() mutable {
        if (!waited) {
            waited = true;
            return Engine::Yield::NextFrame();
        }
        Call(_seams.cameraSyncFov);
        return Engine::Yield::Done();
    });
}

// Rebuilds the standings in roster order, skipping empty slots. The user therefore starts first,
// and since SortPlayers is stable, this order decides the first ties.
void GameManager::ResetLeaderboards() {
    _sortedPlayers.clear();
    for (const auto &player : _players)
        if (player) _sortedPlayers.push_back(player.get());
}

void GameManager::LoadGameScene() {
    Call(_seams.hideBanner);
    _seams.showTransition([this] {
        if (onBeforeMainMenuUnloadEvent.HasSubscribers()) onBeforeMainMenuUnloadEvent.Raise();
        GetWorld().Scenes().UnloadSceneAsync(_authored.mainMenuScene, [this] {
            // The count includes the user: with 8 players, ResetPlayers makes 8 slots and
            // AssignBots fills slots 1 to 7.
            const int playerCount = _authored.gameModeData->PlayerCount();
            ResetPlayers(playerCount);
            ResetLeaderboards();
            AssignBots(playerCount - 1);
            // Needed again because the previous rebuild saw empty bot slots and listed the user
            // alone.
            ResetLeaderboards();
            GetWorld().Scenes().LoadSceneAdditive(_authored.gameScene);
            // Update does nothing in this state, so the clock stands still until StartGame.
            _currentState = State::PreGame;
            Call(_seams.cameraSetBackground, false);
            StartLevelLoadedRoutine();
        });
    });
}

void GameManager::StartLevelLoadedRoutine() {
    // Two waits running side by side would each call InitializeGame and set the match up twice.
    if (_levelLoadedRoutine.IsSet()) StopRoutine(_levelLoadedRoutine);
    const std::string path = _authored.gameScene;
    _levelLoadedRoutine = StartRoutine([this, path] {
        Engine::SceneManager &scenes = GetWorld().Scenes();
        // Checks again every frame until the arena is loaded; the controller can be looked up only
        // after that.
        if (!scenes.IsSceneLoaded(path)) return Engine::Yield::NextFrame();
        scenes.SetActiveScene(scenes.GetSceneByPath(path));
        _currentLevelController = GetWorld().FindObjectOfType<Game::LevelController>();
        Call(_seams.playAmbience);
        // Cleared before going on, so a later start does not try to stop a routine that has
        // already finished.
        _levelLoadedRoutine = {};
        InitializeGame();
        Call(_seams.cameraSyncFov);
        return Engine::Yield::Done();
    });
}

// ---------------------------------------------------------------- match start

Game::PlayArea *GameManager::LevelPlayArea() const {
    return _currentLevelController ? _currentLevelController->GetPlayArea() : nullptr;
}

// Used for a first start and for ReloadGame alike, and the order matters. The level is loaded
// before its play area is used, and pawns are spawned before controls are bound and vulnerability
// is switched off, because both of those steps skip a player without a pawn.
void GameManager::InitializeGame() {
    if (!_currentLevelController) {
        Engine::Log::Error("GameManager: the arena scene has no LevelController; the match cannot start");
        return;
    }
    Call(_seams.requestInterstitial);
    Call(_seams.loadGameUI);
    _currentLevelController->Load();
    ResetAllPlayerState();
    SpawnAllPlayers(LevelPlayArea());
    InitializePlayersDelegates();
    InitializeUserControls();
    SetAllPlayersVulnerability(false);
    Call(_seams.hideControls);
    Call(_seams.showHud);
    Call(_seams.hideRespawnPanel);
    Call(_seams.playMusic, _authored.gameplayClip, true);
    Engine::Input::SetMultiTouchEnabled(false);
    _currentModeDuration = _authored.gameModeData->ModeDuration(); // stored directly: no end check
    // the match starts once the transition is gone and the count-in said "GO!"
    _seams.hideTransition([this] { _seams.startCountIn([this] { StartGame(); }); });
}

// Undoes the holds InitializeGame placed on damage, controls and multi-touch. From the next Update
// on, the players and the clock run.
void GameManager::StartGame() {
    _currentState = State::Game;
    SetAllPlayersVulnerability(true);
    Call(_seams.showControls);
    Engine::Input::SetMultiTouchEnabled(true);
    Call(_seams.logLevelStart);
}

void GameManager::InitializePlayersDelegates() {
    for (std::size_t id = 1; id < _players.size(); ++id) {
        if (!_players[id]) continue;
        const int playerId = static_cast<int>(id);
        // Captures the identifier, not the player. Spawn looks it up again and does nothing if
        // that slot no longer exists.
        _players[id]->SetOnAlive([this, playerId] { Spawn(playerId, LevelPlayArea()); });
    }
    if (_players.empty() || !_players[0]) return;
    Players::Player *user = _players[0].get();
    // Spawn comes first because the controls, camera and listener below are bound to whatever
    // CurrentPawn returns afterwards.
    user->SetOnAlive([this, user] {
        Spawn(0, LevelPlayArea());
        if (_seams.bannerIsActive && _seams.bannerIsActive()) Call(_seams.hideBanner);
        Call(_seams.hideRespawnPanel);
        Call(_seams.showControls);
        Engine::Input::SetMultiTouchEnabled(true);
        InitializeUserControls();
        if (user->CurrentPawn()) Call(_seams.attachListenerTo, user->CurrentPawn()->GetTransform());
    });
    user->SetOnDeath([this] {
        Call(_seams.showBanner);
        Call(_seams.showRespawnPanel);
        Call(_seams.hideControls);
        Engine::Input::SetMultiTouchEnabled(false);
        Call(_seams.attachListenerTo, nullptr);
    });
    user->SetOnKillCountChanged([this](int kills) { Call(_seams.setHudKillCount, kills); });
}

void GameManager::InitializeUserControls() {
    if (!_currentLevelController || _players.empty()) return;
    Game::Pawn *pawn = _players[0]->CurrentPawn();
    // The user has no pawn when Spawn refused, for example for want of a car; the controls then
    // stay unbound.
    if (!pawn) return;
    _currentLevelController->InitializePlayerControls(pawn);
    Call(_seams.setHudMinimapTexture, _currentLevelController->MinimapTexture());
    Call(_seams.followCameraTarget, pawn->GetTransform());
}

void GameManager::SetAllPlayersVulnerability(bool vulnerable) {
    for (const auto &player : _players)
        if (player && player->CurrentPawn()) player->CurrentPawn()->SetVulnerability(vulnerable);
}

// Once the state leaves Game, Update no longer runs the players, so an input left set at the final
// moment would not be replaced from there.
void GameManager::ResetAllInputs() {
    for (const auto &player : _players)
        if (player && player->CurrentPawn()) player->CurrentPawn()->GetMovement().SetInput(glm::vec2(0.0f));
}

// ---------------------------------------------------------------- frame step and clock

void GameManager::Update() {
    if (_currentState != State::Game) return;
    // A kill during this loop may re-sort the standings, but that moves pointers in _sortedPlayers
    // and leaves the order of _players alone.
    for (std::size_t i = 0; i < _players.size(); ++i)
        if (_players[i]) _players[i]->Update();
    GamedevKit::TimeAndDuration::Duration clock = _currentModeDuration;
    clock.SetSecond(clock.Second() - Engine::Time::DeltaTime());
    // Goes through the setter because the check for the end of the match is there.
    SetCurrentModeDuration(clock);
}

void GameManager::SetCurrentModeDuration(GamedevKit::TimeAndDuration::Duration duration) {
    _currentModeDuration = duration;
    // InitializePostGame changes the state at once, so the next Update returns early and the clock
    // cannot end the same match twice.
    if (_currentModeDuration <= 0.0f) InitializePostGame();
}

// ---------------------------------------------------------------- end of match

void GameManager::InitializePostGame() {
    _currentState = State::PostGame;
    // after a quit the arena may already be gone: only the state changes
    if (!_currentLevelController) return;
    ResetAllInputs();
    SetAllPlayersVulnerability(false);
    _currentLevelController->ExecuteOnPostGame();
    Call(_seams.hideControls);
    Call(_seams.hideRespawnPanel);
    Call(_seams.hideHud);
    Call(_seams.pauseMusic);
    Engine::Input::SetMultiTouchEnabled(false);
    Call(_seams.logLevelEnd);
    // Sorting has to come before the rewards, which are paid by place, and before
    // ShowLeaderboards, which shows this order.
    SortPlayers();
    CalculateCoinRewards();
    _seams.showTimeUp([this] { ShowLeaderboards(); });
    Call(_seams.playGlobalEffect, _authored.endGameClip);
}

void GameManager::ShowLeaderboards() {
    // Index 0 is the user, so the win clip plays only when the user finished first.
    if (!_sortedPlayers.empty() && _sortedPlayers[0]->Index() == 0) Call(_seams.playGlobalEffect, _authored.winClip);
    Call(_seams.showPostGame, _sortedPlayers);
}

// Keeps the arena scene and the roster: the level is unloaded and loaded again through its
// controller. InitializeGame lifts the transition itself.
void GameManager::ReloadGame() {
    _seams.showTransition([this] {
        UnloadLevel();
        InitializeGame();
    });
}

void GameManager::UnloadLevel() {
    if (_currentLevelController) _currentLevelController->ExecuteOnUnload();
    Call(_seams.unloadGameUI);
}

// ---------------------------------------------------------------- pause and resume

void GameManager::Pause() {
    Engine::Time::SetTimeScale(0.0f);
    _paused = true;
    Call(_seams.pauseChannels);
    Call(_seams.hideControls);
    Call(_seams.showPauseWindow);
    Engine::Input::SetMultiTouchEnabled(false);
    if (onPauseGameEvent.HasSubscribers()) onPauseGameEvent.Raise();
    const bool userDead = !_players.empty() && _players[0]->CurrentState() == Players::Player::State::Dead;
    if (!userDead) Call(_seams.showBanner); // a dead user already has it
}

void GameManager::Resume() {
    Engine::Time::SetTimeScale(1.0f);
    _paused = false;
    Call(_seams.resumeChannels);
    if (onResumeGameEvent.HasSubscribers()) onResumeGameEvent.Raise();
    const bool userDead = !_players.empty() && _players[0]->CurrentState() == Players::Player::State::Dead;
    if (userDead) return; // the respawn panel and banner stay
    // A pause during the count-in resumes without controls, because StartGame is what hands them
    // out.
    if (_currentState == State::Game) {
        Engine::Input::SetMultiTouchEnabled(true);
        Call(_seams.showControls);
    }
    Call(_seams.hideBanner);
}

// ---------------------------------------------------------------- sign-up

void GameManager::SignUp(const std::string &nickname) {
    Call(_seams.setSavedNickname, nickname);
    Call(_seams.assignDefaultSaveData);
    Call(_seams.writeSaveData);
    Call(_seams.logSignUp);
}

// ResetPlayers reuses the user's object with the name it was created with, so a changed nickname
// has to be copied in here. A missing seam or no saved name gives an empty one.
void GameManager::UpdateUserData() {
    if (_players.empty() || !_players[0]) return;
    _players[0]->SetNickname(_seams.savedNickname ? _seams.savedNickname().value_or(std::string()) : std::string());
}

// ---------------------------------------------------------------- standings

void GameManager::RegisterKill(int killerId) {
    Players::Player *killer = GetPlayer(killerId);
    if (!killer) return; // hazards kill for nobody
    if (killerId == 0) Call(_seams.playGlobalEffect, _authored.killClip);
    killer->SetKillCount(killer->KillCount() + 1);
    // SwitchCrown takes the leader from the front of the standings, so they are sorted first.
    SortPlayers();
    SwitchCrown();
}

void GameManager::RegisterPawnDeath(int playerId) {
    // a scene marker's pawn may carry an identifier outside the roster
    if (Players::Player *player = GetPlayer(playerId)) player->SetCurrentState(Players::Player::State::Dead);
}

void GameManager::RegisterDamageDealt(int playerId, float damage) {
    Players::Player *player = GetPlayer(playerId);
    if (!player) return;
    // The standings are not re-sorted here; that waits for the next credited kill or the end of
    // the match.
    player->SetDamageDealt(player->DamageDealt() + damage);
}

void GameManager::OnDamageApplied(const Game::Damage &damage) { Call(_seams.registerDamage, damage); }

void GameManager::OnPawnKilled(int killerId, int victimId, Game::Damage::Source source) {
    // Kill counts, standings and crown are up to date before the kill feed is told.
    RegisterKill(killerId);
    Call(_seams.registerKillFeed, killerId, victimId, static_cast<int>(source));
}

// The pointer leads into the controller and is good only as long as that level's controller
// exists. Ask again after a level change.
Engine::Event<> *GameManager::LevelUnloadEvent() {
    return _currentLevelController ? &_currentLevelController->onUnloadEvent : nullptr;
}

// With 8 slots, identifiers 0 to 7 are in range; -1 and 8 give null, and so does a slot not yet
// filled. Callers have to check.
Players::Player *GameManager::GetPlayer(int id) const {
    if (id < 0 || id >= static_cast<int>(_players.size())) return nullptr;
    return _players[static_cast<std::size_t>(id)].get();
}

// Places count from 0 and are those of the last sort; -1 means the identifier is not in the
// standings.
int GameManager::GetPlayerRank(int id) const {
    for (std::size_t i = 0; i < _sortedPlayers.size(); ++i)
        if (_sortedPlayers[i]->Index() == id) return static_cast<int>(i);
    return -1;
}

void GameManager::SortPlayers() {
    // Insertion sort, descending and stable: only strictly lesser
    // participants move, so ties keep the previous order.
    for (std::size_t i = 1; i < _sortedPlayers.size(); ++i) {
        // Take A 5, B 7, C 7, the numbers being what operator< compares. B is taken and A moves
        // back, giving B A C. Then C is taken and A moves back again, but B is not less than C, so
        // the result is B C A and the tie keeps its order.
        Players::Player *taken = _sortedPlayers[i];
        std::size_t j = i;
        while (j > 0 && *_sortedPlayers[j - 1] < *taken) {
            _sortedPlayers[j] = _sortedPlayers[j - 1];
            --j;
        }
        _sortedPlayers[j] = taken;
    }
}

void GameManager::SwitchCrown() {
    // Taking the crown away first matters when the leader has not changed: the same player loses
    // it and gets it back. The other way round, the leader would end up without it.
    if (Players::Player *former = GetPlayer(_lastCrownIndex)) former->SetHasCrown(false);
    if (_sortedPlayers.empty()) return;
    _sortedPlayers[0]->SetHasCrown(true);
    _lastCrownIndex = _sortedPlayers[0]->Index();
}

// ---------------------------------------------------------------- coins

// Coins are summed in 64 bits and kept within 0 … MaxCoins, so no tuning can
// wrap a balance: a match never takes coins away, and never pays more than a
// balance can hold.
int GameManager::GetBaseEarnedCoins(const Players::Player &player) const {
    // One factor is widened before multiplying, so the product itself is formed in 64 bits.
    return Game::UserData::ClampCoins(std::int64_t{player.KillCount()} * _authored.gameModeData->CoinRewardPerKill());
}

void GameManager::CalculateCoinRewards() {
    // Adds to what the player already has instead of setting it, so a second run for the same
    // match would pay the kills again.
    for (const auto &player : _players)
        if (player)
            player->SetCoinsEarned(
                Game::UserData::ClampCoins(std::int64_t{player->CoinsEarned()} + GetBaseEarnedCoins(*player)));
    const std::vector<int> &rewards = _authored.gameModeData->CoinRewards();
    // Place i receives rewards[i], and the shortest list sets the limit. With rewards 100, 50, 25
    // and two players, the 25 goes unpaid; a winner with 3 kills at 10 coins each ends with 30 +
    // 100 = 130.
    for (std::size_t i = 0; i < rewards.size() && i < _players.size() && i < _sortedPlayers.size(); ++i)
        _sortedPlayers[i]->SetCoinsEarned(
            Game::UserData::ClampCoins(std::int64_t{_sortedPlayers[i]->CoinsEarned()} + rewards[i]));
}

// Adds the user's match coins to the saved balance. The earned amount is not cleared here, so
// calling this twice would add it twice.
void GameManager::EarnCoins() {
    if (_players.empty() || !_players[0]) return;
    const int earned = _players[0]->CoinsEarned();
    const int coins = _seams.savedCoins ? _seams.savedCoins() : 0;
    const std::int64_t sum = std::int64_t{coins} + earned;
    if (sum > Game::UserData::MaxCoins)
        Engine::Log::Info("The balance stops at its maximum of {} coins", Game::UserData::MaxCoins);
    Call(_seams.setSavedCoins, Game::UserData::ClampCoins(sum));
    // Logs what the match earned, even when the balance was capped and grew by less.
    Call(_seams.logCoinsEarned, earned);
}

// ---------------------------------------------------------------- roster and spawning

void GameManager::ParseBotNames() {
    // Split at every line feed; nothing trimmed, empty pieces kept.
    _botNames.clear();
    const std::string &text = _authored.botNamesText;
    std::size_t start = 0;
    // "A\nB\n" gives "A", "B" and an empty last name. An empty text gives one empty name, so the
    // list holds at least one entry.
    while (true) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            _botNames.push_back(text.substr(start));
            break;
        }
        _botNames.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::unique_ptr<Players::Player> GameManager::CreatePlayerFromUserData() {
    const std::string nickname = _seams.savedNickname ? _seams.savedNickname().value_or(std::string()) : std::string();
    return std::make_unique<Players::HumanPlayer>(0, nickname);
}

void GameManager::ResetPlayers(int playerCount) {
    std::unique_ptr<Players::Player> user;
    // The user is created once and then reused after a Reset, so pointers to that player stay good
    // from match to match while the bots are destroyed.
    if (_players.empty()) {
        user = CreatePlayerFromUserData();
    } else {
        ClearBots();
        user = std::move(_players[0]);
        user->Reset();
    }
    user->SetRespawnDuration(_authored.gameModeData->RespawnDuration());
    _players.clear();
    // A count of 1 or less still leaves the user's slot. The bot slots stay null until AssignBots,
    // which is why loops over the roster test each entry.
    _players.resize(static_cast<std::size_t>(playerCount > 1 ? playerCount : 1));
    _players[0] = std::move(user);
    _sortedPlayers.clear(); // rebuilt by ResetLeaderboards
}

void GameManager::ClearBots() {
    if (_players.size() <= 1) return;
    for (std::size_t i = 1; i < _players.size(); ++i) {
        if (_players[i]) _players[i]->Reset();
        _players[i].reset();
    }
    _players.resize(1);
    // The standings still point at the bots just destroyed, so they cannot be kept.
    _sortedPlayers.clear();
    GetWorld().ReleaseUnusedAssets(); // the whole bot set goes at once
}

std::vector<std::string> GameManager::DrawBotNames(int count) const {
    // Bots never wear the user's name: two identical rows would be ambiguous.
    const std::string userName = _players.empty() || !_players[0] ? std::string() : _players[0]->Nickname();
    std::vector<std::string> eligible;
    eligible.reserve(_botNames.size());
    for (const std::string &name : _botNames)
        if (name != userName) eligible.push_back(name);
    // The draw cannot ask for more different names than there are; when that covers all the bots,
    // the result is returned as it is.
    const int distinct = std::min(count, static_cast<int>(eligible.size()));
    using GamedevKit::Utils::RandomHelper;
    std::vector<std::string> names = RandomHelper::GenerateUniqueFromArray(eligible, distinct);
    if (distinct == count) return names;

    // More bots than names: the drawn names come round again with a number,
    // "Name 2", then "Name 3", skipping any text already in the match.
    Engine::Log::Warn("GameManager: {} bot names for {} bots; later bots reuse names with a number after them "
                      "(add names to the bot-name file for distinct ones)",
                      eligible.size(), count);
    std::vector<std::string> bases = names;
    std::vector<int> nextNumber(bases.size(), 2); // the plain name is in play already
    // With no usable name, "Bot" is the base and numbering starts at 1, which stands for the plain
    // word: "Bot", "Bot 2", "Bot 3".
    if (bases.empty()) {
        bases.emplace_back("Bot");
        nextNumber.push_back(1);
    }
    // Holds every listed name and the user's, so a generated "A 2" cannot repeat a name that is
    // itself in the list.
    std::set<std::string> taken(_botNames.begin(), _botNames.end());
    taken.insert(userName);
    // Goes round the bases in turn. With names A and B and 5 bots, the list grows from A, B to "A
    // 2", "B 2", "A 3".
    for (std::size_t k = 0; names.size() < static_cast<std::size_t>(count); ++k) {
        const std::size_t base = k % bases.size();
        std::string candidate;
        // The number goes up on each try and the taken set is finite, so a free name is found.
        do {
            const int number = nextNumber[base]++;
            candidate = number == 1 ? bases[base] : fmt::format("{} {}", bases[base], number);
        } while (taken.count(candidate) > 0);
        taken.insert(candidate);
        names.push_back(std::move(candidate));
    }
    return names;
}

void GameManager::AssignBots(int count) {
    count = std::min(count, static_cast<int>(_players.size()) - 1); // the list was sized by ResetPlayers
    if (count <= 0) return;
    if (!_authored.makeBot) {
        Engine::Log::Error("GameManager: no bot maker assigned; the match is played without bots");
        // Drops the empty bot slots, so the rest of the match sees a roster of the user alone.
        _players.resize(1);
        return;
    }
    const std::vector<std::string> names = DrawBotNames(count);
    const std::vector<Game::Car *> cars = GenerateRandomCars();
    for (int i = 0; i < count; ++i) {
        // without usable car weights a bot stays in the list without a car: it never spawns
        const auto slot = static_cast<std::size_t>(i);
        Game::Car *car = slot < cars.size() ? cars[slot] : nullptr;
        // The identifier i + 1 equals the slot the bot goes into, which GetPlayer relies on. The
        // result is used at once, so the maker must return a player.
        std::unique_ptr<Players::Player> bot = _authored.makeBot(i + 1, names[slot], car, _authored.botData);
        bot->SetRespawnDuration(_authored.gameModeData->RespawnDuration());
        _players[slot + 1] = std::move(bot);
    }
}

std::vector<Game::Car *> GameManager::GenerateRandomCars() {
    std::vector<std::pair<Game::Car *, float>> weighted;
    const std::vector<float> &chances = _authored.gameModeData->BotCarChances();
    static const std::vector<Game::Car *> kNoCars;
    const std::vector<Game::Car *> &cars = _authored.carLibrary ? _authored.carLibrary->Cars() : kNoCars;
    float total = 0.0f;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        // A missing weight counts as 0 here just to finish the loop; the check below refuses a
        // list that is too short.
        const float weight = i < chances.size() ? chances[i] : 0.0f;
        weighted.emplace_back(cars[i], weight);
        total += weight;
    }
    // Three cars with weights 1, 1 are refused although the sum is 2, while surplus weights are
    // ignored. Writing the test as !(total > 0) also catches a sum that is not a number.
    if (cars.empty() || chances.size() < cars.size() || !(total > 0.0f)) {
        Engine::Log::Error("GameManager: bot car weights must hold one weight per car and add up to more than 0");
        return {};
    }
    // Draws one car for each bot LoadGameScene asks for, the user's place being left out.
    return GamedevKit::Utils::RandomHelper::GenerateWeighted(weighted, _authored.gameModeData->PlayerCount() - 1);
}

void GameManager::ResetAllPlayerState() {
    for (const auto &player : _players)
        if (player) player->ResetState();
}

void GameManager::SpawnAllPlayers(Game::PlayArea *playArea) {
    for (std::size_t id = 0; id < _players.size(); ++id) {
        Spawn(static_cast<int>(id), playArea);
        // The listener can be attached only after the user's spawn, and only if that produced a
        // pawn.
        if (id == 0 && _players[0]->CurrentPawn())
            Call(_seams.attachListenerTo, _players[0]->CurrentPawn()->GetTransform());
    }
}

void GameManager::Spawn(int playerId, Game::PlayArea *playArea) {
    Players::Player *player = GetPlayer(playerId);
    if (!player) return;
    // A refused participant stays in the roster and the standings, just without a new pawn. This
    // is where a bot without a car ends up.
    if (!playArea || !_authored.pawn || !player->GetCar()) {
        Engine::Log::Error("GameManager: cannot spawn participant {}: missing play area, pawn template or car",
                           playerId);
        return;
    }
    const glm::vec3 position = playArea->GenerateRandomPoint();
    // Only the second angle is random, so the participant gets a random heading without any tilt.
    const glm::vec3 angles(0.0f, Engine::Random::Range(0.0f, 360.0f), 0.0f);
    player->Spawn(playerId, _authored.pawn, position, angles);
}

} // namespace Quorv::Zindar::Managers
