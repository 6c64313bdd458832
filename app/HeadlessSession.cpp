#include "app/HeadlessSession.h"

#include "app/MainMenuEntry.h"
#include "app/MatchStatistics.h"
#include "bots/Autopilot.h"
#include "combat/Car.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "ui/PostGame.h"
#include "ui/UIManager.h"

#include <utility>

namespace Zindar::App {

using namespace Quorv::Zindar;
using State = Managers::GameManager::State;

namespace {
constexpr std::uint64_t kFramesPerSecond = 60; // headless frames are 1/60 s
} // namespace

HeadlessSession::HeadlessSession(const Content::MatchSettings &settings) : HeadlessSession(settings, Hooks{}) {}

HeadlessSession::HeadlessSession(const Content::MatchSettings &settings, Hooks hooks) : _hooks(std::move(hooks)) {
    Engine::Random::Seed(settings.seed);
    // the nickname signs up on a first start; a saved one is the player's
    _game = std::make_unique<Content::GameBootstrap>(_world, settings);
    if (settings.autopilot) {
        Engine::World::ConstructionScope scope(_world);
        _autopilot = _world.CreateGameObject("Autopilot")->AddComponent<Players::Autopilot>();
        _autopilot->SetBotData(&_game->UserDriver(settings.userModel));
        _world.DontDestroyOnLoad(_autopilot->GetGameObject());
        _game->Interface()->SetUserDrives(false);
    }
    if (_hooks.statistics) _hooks.statistics->Attach(*_game->Manager());
    EnterMainMenu(_world, *_game, true, settings.nickname, settings.nicknameGiven);
}

HeadlessSession::~HeadlessSession() = default;

void HeadlessSession::CountLives(MatchResult &result) {
    Managers::GameManager &manager = *_game->Manager();
    for (int id = 0; id < manager.PlayerCount(); ++id) {
        const Players::Player *player = manager.GetPlayer(id);
        const bool dead = player && player->CurrentState() == Players::Player::State::Dead;
        int &was = _wasDead[static_cast<std::size_t>(id)];
        if (dead && !was) {
            ++result.deaths;
            ++_deathsOf[static_cast<std::size_t>(id)];
        }
        if (!dead && was) ++result.respawns;
        was = dead ? 1 : 0;
    }
}

bool HeadlessSession::PlayMatch(MatchResult &result) {
    const Engine::World::Activation active(_world); // another session's world may be the active one
    result = {};
    Managers::GameManager &manager = *_game->Manager();
    if (!manager.GetPlayer(0)) return false;
    const std::uint64_t startFrame = _world.FrameCount();
    if (_matchesPlayed++ == 0) {
        manager.LoadGameScene();
    } else if (Windows::PostGame *standings = AwaitStandings()) {
        standings->OnRetryButtonClicked();
    } else {
        manager.ReloadGame();
    }
    const auto length = _game->GameMode().ModeDuration();
    const double seconds = length.Minute() * 60.0 + length.Second();
    const std::uint64_t limit = static_cast<std::uint64_t>((seconds + 30.0) * 60.0);
    // wait for the count-in to finish (a retry stays in PostGame until then)
    for (std::uint64_t f = 0; f < 600 && manager.CurrentState() != State::Game; ++f)
        _world.Tick(Engine::World::kHeadlessFrameTime);
    if (manager.CurrentState() != State::Game) return false;
    _wasDead.assign(static_cast<std::size_t>(manager.PlayerCount()), 0);
    _deathsOf.assign(static_cast<std::size_t>(manager.PlayerCount()), 0);
    MatchStatistics *statistics = _hooks.statistics;
    if (statistics) statistics->BeginMatch(manager.PlayerCount());
    // The frame that runs the clock out still counts: a kill in its physics
    // step comes before the clock. The end of a match leaves the pawns in place
    // and the arena is only unloaded by the next match, so nothing else dies here.
    for (std::uint64_t f = 0; f < limit && manager.CurrentState() == State::Game; ++f) {
        // what happens in a frame is stamped with the frame's end, by the match's
        // own clock: play may have begun part-way through the frame the loop saw it in
        if (statistics) {
            const auto left = manager.CurrentModeDuration();
            const double played = seconds - (left.Minute() * 60.0 + left.Second());
            statistics->SetPlaySeconds(played + 1.0 / kFramesPerSecond);
        }
        _world.Tick(Engine::World::kHeadlessFrameTime);
        CountLives(result);
        if (_hooks.onPlaySecond && (f + 1) % kFramesPerSecond == 0)
            _hooks.onPlaySecond(static_cast<double>(f + 1) / kFramesPerSecond);
    }
    if (statistics) statistics->EndMatch();
    if (manager.CurrentState() != State::PostGame) return false;
    result.frames = _world.FrameCount() - startFrame;
    for (int w : _wasDead) result.deadAtEnd += w;
    const auto &standings = manager.SortedPlayers();
    for (std::size_t i = 0; i < standings.size(); ++i) {
        const Players::Player &p = *standings[i];
        Row row;
        row.rank = static_cast<int>(i) + 1;
        row.id = p.Index();
        row.nickname = p.Nickname();
        row.car = p.GetCar() ? p.GetCar()->Data().Name() : std::string("-");
        row.carType = p.GetCar() ? static_cast<int>(p.GetCar()->CarType()) : -1;
        row.kills = p.KillCount();
        row.deaths = _deathsOf[static_cast<std::size_t>(p.Index())];
        row.damageDealt = p.DamageDealt();
        row.coinsEarned = p.CoinsEarned();
        result.standings.push_back(row);
    }
    if (statistics) FinishStatistics(result, seconds);
    return true;
}

Windows::PostGame *HeadlessSession::AwaitStandings() {
    // "Time's Up!" has its moment before the standings come up
    for (std::uint64_t f = 0; f < 600; ++f) {
        if (Windows::PostGame *window = _world.FindObjectOfType<Windows::PostGame>()) return window;
        _world.Tick(Engine::World::kHeadlessFrameTime);
    }
    Engine::Log::Warn("The standings window did not come up; the match's coins are not credited");
    return nullptr;
}

bool HeadlessSession::Quit() {
    const Engine::World::Activation active(_world);
    if (_matchesPlayed == 0) return false;
    Windows::PostGame *standings = AwaitStandings();
    if (!standings) return false;
    standings->OnQuitButtonClicked();
    // the cover, the unload and the menu take a few frames
    for (int f = 0; f < 300 && _game->Manager()->CurrentState() != State::MainMenu; ++f)
        _world.Tick(Engine::World::kHeadlessFrameTime);
    _matchesPlayed = 0;
    return true;
}

void HeadlessSession::FinishStatistics(const MatchResult &result, double matchSeconds) {
    MatchRecord &record = _hooks.statistics->Record();
    record.seed = _game->Settings().seed;
    record.matchSeconds = matchSeconds;
    for (const Row &row : result.standings) {
        if (row.id < 0 || static_cast<std::size_t>(row.id) >= record.participants.size()) continue;
        MatchRecord::Participant &p = record.participants[static_cast<std::size_t>(row.id)];
        p.car = row.carType;
        p.rank = row.rank;
        p.kills = row.kills;
        p.deaths = row.deaths;
        p.coins = row.coinsEarned;
    }
}

} // namespace Zindar::App
