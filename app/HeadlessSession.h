#pragma once

#include "content/GameBootstrap.h"
#include "content/MatchSettings.h"
#include "engine/core/World.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quorv::Zindar::Players {
class Autopilot;
}

namespace Quorv::Zindar::Windows {
class PostGame;
}

namespace Zindar::App {

class MatchStatistics;

// One run of the game with no window and no sound: the real match flow
// (main menu, arena, count-in, play, time up, standings) on deterministic
// 1/60 s frames. Each match after the first is a retry.
class HeadlessSession {
public:
    // What a first start with no saved nickname signs up as.
    static constexpr const char *kDefaultNickname = Content::MatchSettings::kDefaultNickname;

    // What watches the session from outside; never read by the game.
    struct Hooks {
        // Called once per simulated second of play with the seconds played in
        // this match; for a progress display only.
        std::function<void(double)> onPlaySecond;
        // When set, watches every match of the session and gets each one's
        // results; it must outlive the session.
        MatchStatistics *statistics = nullptr;
    };

    struct Row {
        int rank = 0; // from 1
        int id = 0;
        std::string nickname;
        std::string car;
        int carType = -1; // the car's type value; -1 without a car
        int kills = 0;
        int deaths = 0;
        float damageDealt = 0.0f;
        int coinsEarned = 0;
    };

    struct MatchResult {
        std::vector<Row> standings; // best first
        int deaths = 0;
        int respawns = 0;
        int deadAtEnd = 0; // participants still waiting for their respawn
        std::uint64_t frames = 0;
    };

    explicit HeadlessSession(const Content::MatchSettings &settings);
    HeadlessSession(const Content::MatchSettings &settings, Hooks hooks);
    ~HeadlessSession();

    // Plays one whole match; false when it did not end. After the first,
    // the standings window of the last one is left by its retry button, as
    // a person would, which credits that match's coins to the save.
    bool PlayMatch(MatchResult &result);
    // Leaves the last match's standings by the quit button (its coins
    // credited and saved) into the main menu; false when there were none.
    bool Quit();

    Engine::World &World() { return _world; }
    Content::GameBootstrap &Game() { return *_game; }

private:
    void CountLives(MatchResult &result);
    // Waits for the standings window of the match that ended; null if it never shows.
    Quorv::Zindar::Windows::PostGame *AwaitStandings();
    void FinishStatistics(const MatchResult &result, double matchSeconds);

    Hooks _hooks;
    Engine::World _world;
    std::unique_ptr<Content::GameBootstrap> _game;
    Quorv::Zindar::Players::Autopilot *_autopilot = nullptr;
    int _matchesPlayed = 0;
    std::vector<int> _wasDead;  // per participant, last frame; reused
    std::vector<int> _deathsOf; // per participant, this match; reused
};

} // namespace Zindar::App
