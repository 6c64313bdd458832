#pragma once

#include "combat/Scorekeeper.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "fx/MatchSignals.h"
#include "kit/Duration.h"
#include "kit/Singleton.h"
#include "match/MatchSeams.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
}
namespace Quorv::Zindar::Game {
class Car;
class LevelController;
class Pawn;
class PlayArea;
} // namespace Quorv::Zindar::Game
namespace Quorv::Zindar::Players {
class Player;
}
namespace Quorv::Zindar::Tuning {
class BotData;
class CarLibrary;
class GameModeData;
} // namespace Quorv::Zindar::Tuning

namespace Quorv::Zindar::Managers {

// The application's main flow and the owner of the match: first start, the
// switch between the main-menu and arena scenes, the match state machine
// MainMenu -> PreGame -> Game -> PostGame, the clock, pausing, the end of a
// match, the retry; the participants and their standings.
class GameManager : public GamedevKit::Core::Singleton<GameManager>, public MatchSignals, public Game::Scorekeeper {
public:
    enum class State : std::int32_t { MainMenu = 0, PreGame = 1, Game = 2, PostGame = 3 };

    // Makes a computer player: its index, nickname, car (none: it never
    // spawns) and tuning. The bots sit above the match flow, so the scene
    // builder hands their maker in.
    using BotFactory = std::function<std::unique_ptr<Players::Player>(int index, std::string nickname, Game::Car *car,
                                                                      const Tuning::BotData *botData)>;

    // Authored values, set by the scene builder before the manager wakes.
    struct Authored {
        BotFactory makeBot; // none: matches without bots, with a log line
        std::string botNamesText;
        const Tuning::BotData *botData = nullptr;
        const Tuning::CarLibrary *carLibrary = nullptr;
        const Tuning::GameModeData *gameModeData = nullptr;
        std::string mainMenuScene = "MainMenu";
        std::string gameScene = "Arena";
        std::uint32_t arenaLayer = 0;
        std::uint32_t hitboxLayer = 0;
        Game::Pawn *pawn = nullptr; // the pawn template
        const Engine::AudioClip *killClip = nullptr;
        const Engine::AudioClip *endGameClip = nullptr;
        const Engine::AudioClip *winClip = nullptr;
        const Engine::AudioClip *mainMenuClip = nullptr;
        const Engine::AudioClip *gameplayClip = nullptr;
    };

    GameManager();
    ~GameManager() override;

    void SetAuthored(Authored authored);
    MatchSeams &Seams() { return _seams; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- read-only properties
    std::uint32_t ArenaLayer() const { return _authored.arenaLayer; }
    std::uint32_t HitboxLayer() const { return _authored.hitboxLayer; }
    const Tuning::CarLibrary *CarLibrary() const { return _authored.carLibrary; }
    const Tuning::GameModeData *GameModeData() const { return _authored.gameModeData; }
    Game::LevelController *CurrentLevelController() const { return _currentLevelController; }
    GamedevKit::TimeAndDuration::Duration CurrentModeDuration() const { return _currentModeDuration; }
    State CurrentState() const { return _currentState; }
    // Between Pause() and Resume() (or leaving the arena).
    bool Paused() const { return _paused; }
    const std::vector<std::string> &BotNames() const { return _botNames; }

    // ---- flow
    void InitializeMainMenu();
    void LoadMainMenuScene();
    void LoadGameScene();
    void InitializeGame();
    void StartGame();
    void Pause();
    void Resume();
    void ReloadGame();
    void SignUp(const std::string &nickname);
    void UpdateUserData();

    // ---- standings
    void RegisterKill(int killerId);
    void RegisterPawnDeath(int playerId);
    void RegisterDamageDealt(int playerId, float damage);
    // The participant with that identifier; null outside the participant list.
    Players::Player *GetPlayer(int id) const;
    int GetPlayerRank(int id) const;
    int PlayerCount() const { return static_cast<int>(_players.size()); }
    const std::vector<Players::Player *> &SortedPlayers() const { return _sortedPlayers; }

    // ---- coins
    int GetBaseEarnedCoins(const Players::Player &player) const;
    void EarnCoins();

    // ---- what the fight and the sounds below the match flow report and follow
    void OnDamageApplied(const Game::Damage &damage) override;
    void OnDamageDealt(int playerId, float damage) override { RegisterDamageDealt(playerId, damage); }
    void OnPawnDied(int playerId) override { RegisterPawnDeath(playerId); }
    // The standings, then the kill-feed line.
    void OnPawnKilled(int killerId, int victimId, Game::Damage::Source source) override;
    Engine::Event<> &PauseGameEvent() override { return onPauseGameEvent; }
    Engine::Event<> &ResumeGameEvent() override { return onResumeGameEvent; }
    Engine::Event<> *LevelUnloadEvent() override;

    Engine::Event<> onBeforeMainMenuUnloadEvent;
    Engine::Event<> onPauseGameEvent;
    Engine::Event<> onResumeGameEvent;

private:
    void LoadMainMenu(std::function<void()> callback);
    void ResetLeaderboards();
    void StartLevelLoadedRoutine();
    void InitializePostGame();
    void ShowLeaderboards();
    void InitializePlayersDelegates();
    void InitializeUserControls();
    void UnloadLevel();
    void SetAllPlayersVulnerability(bool vulnerable);
    void ResetAllInputs();
    void SetCurrentModeDuration(GamedevKit::TimeAndDuration::Duration duration);
    void SortPlayers();
    void SwitchCrown();
    void CalculateCoinRewards();

    // roster and spawning
    void ParseBotNames();
    void ResetPlayers(int playerCount);
    void ClearBots();
    std::unique_ptr<Players::Player> CreatePlayerFromUserData();
    // Distinct names of the file first, then numbered reuses; never the user's.
    std::vector<std::string> DrawBotNames(int count) const;
    void AssignBots(int count);
    std::vector<Game::Car *> GenerateRandomCars();
    void ResetAllPlayerState();
    void SpawnAllPlayers(Game::PlayArea *playArea);
    void Spawn(int playerId, Game::PlayArea *playArea);

    Game::PlayArea *LevelPlayArea() const;

    Authored _authored;
    MatchSeams _seams;
    std::vector<std::string> _botNames;
    Game::LevelController *_currentLevelController = nullptr;
    GamedevKit::TimeAndDuration::Duration _currentModeDuration;
    State _currentState = State::MainMenu;
    bool _paused = false;
    // Participants are owned here; the user (identifier 0) is made once.
    std::vector<std::unique_ptr<Players::Player>> _players;
    std::vector<Players::Player *> _sortedPlayers;
    int _lastCrownIndex = 0;
    Engine::RoutineHandle _levelLoadedRoutine;
};

} // namespace Quorv::Zindar::Managers
