/*
 * Checks that two game worlds in one process do not disturb each other. Matches are reduced to
 * lines of standings and compared as text from three sources: a session's own PlayMatch, the game
 * binary run as a child process, and a match stepped frame by frame from outside. The first test
 * compares the first two for sessions that exist side by side; the second interleaves two stepped
 * matches and expects the standings and frame counts of each stepped alone.
 */
#include "app/FixedDecimals.h"
#include "app/HeadlessSession.h"
#include "combat/Car.h"
#include "combat/CarData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/files/DataFolder.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "support/ScratchFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using Zindar::App::FixedDecimals;
using Zindar::App::HeadlessSession;
using namespace Quorv::Zindar;
using State = Managers::GameManager::State;

namespace fs = std::filesystem;

namespace {

// Short matches with a few players: long enough for kills, pickups and respawns.
constexpr int kPlayers = 6;
constexpr float kSeconds = 20.0f;
constexpr std::uint64_t kSeeds[] = {4, 9};

Zindar::Content::MatchSettings SessionOptions(std::uint64_t seed) {
    Zindar::Content::MatchSettings options;
    options.seed = seed;
    options.players = kPlayers;
    options.duration = kSeconds;
    return options;
}

std::string Line(int rank, const std::string &nickname, const std::string &car, int kills, int deaths,
                 const std::string &damage, int coins) {
    return fmt::format("{} {} {} k{} d{} dmg{} c{}", rank, nickname, car, kills, deaths, damage, coins);
}

std::vector<std::string> Standings(const HeadlessSession::MatchResult &result) {
    std::vector<std::string> lines;
    for (const HeadlessSession::Row &row : result.standings)
        lines.push_back(Line(row.rank, row.nickname, row.car, row.kills, row.deaths,
                             FixedDecimals::Text(row.damageDealt, 1), row.coinsEarned));
    return lines;
}

// The same standings as the game itself prints for the seed, run as its own process.
std::vector<std::string> StandingsOfTheGame(std::uint64_t seed, const fs::path &folder) {
    const fs::path out = folder / fmt::format("seed{}.json", seed);
    std::vector<std::string> words = {ZINDAR_GAME_BINARY,
                                      "--headless",
                                      "--json",
                                      "--seed",
                                      std::to_string(seed),
                                      "--players",
                                      std::to_string(kPlayers),
                                      "--duration",
                                      FixedDecimals::Text(kSeconds, 0),
                                      "--data-dir",
                                      (folder / fmt::format("data{}", seed)).string()};
    // The pointers lead into words, which must stay unchanged until execv has read them; the
    // closing null ends the list.
    std::vector<char *> argv;
    for (std::string &word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // In the child the report goes to the file by way of descriptor 1, and descriptor 2 is
        // discarded. Failures here leave through _exit, which skips the exit handlers and stream
        // buffers inherited from the test process.
        const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int quiet = open("/dev/null", O_WRONLY);
        if (fd < 0 || quiet < 0 || dup2(fd, 1) < 0 || dup2(quiet, 2) < 0) _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    // The order matters: a failed fork gives -1 and is caught before waitpid, which would take -1
    // as any child, and the status is read only after the wait succeeded. The one-line answer
    // matches no full standings, so the caller's comparison fails and shows it.
    if (child <= 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {"the game did not run"};
    std::ifstream file(out);
    // With exceptions off, bad or empty input gives a discarded value instead of a throw.
    const nlohmann::json report = nlohmann::json::parse(file, nullptr, false);
    if (report.is_discarded() || !report.contains("matches")) return {"the game printed no report"};
    std::vector<std::string> lines;
    // The damage is the report's own number text, so it must carry one decimal as FixedDecimals
    // writes it: 12.5 has to read 12.5 on both sides.
    for (const nlohmann::json &row : report["matches"][0]["standings"])
        lines.push_back(Line(row["rank"].get<int>(), row["nickname"].get<std::string>(), row["car"].get<std::string>(),
                             row["kills"].get<int>(), row["deaths"].get<int>(), row["damageDealt"].dump(),
                             row["coinsEarned"].get<int>()));
    return lines;
}

// One match driven a frame at a time from outside, with the frames the
// session's own PlayMatch takes: up to the count-in's end, then while it plays.
class SteppedMatch {
public:
    explicit SteppedMatch(std::uint64_t seed) : _session(SessionOptions(seed)) {
        // LoadGameScene needs this match's world active, since the one active before may be
        // another match's.
        const Engine::World::Activation active(_session.World());
        _session.Game().Manager()->LoadGameScene();
    }

    bool Done() const { return _done; }

    void Step() {
        // A finished match ignores further steps, so two matches of different length can share one
        // loop and the shorter keeps its frame count.
        if (_done) return;
        Managers::GameManager &manager = *_session.Game().Manager();
        const bool playing = manager.CurrentState() == State::Game;
        // A match has ended when it was seen playing and no longer is. This step does not tick, so
        // the frame count stops at the first state found outside State::Game.
        if (_started && !playing) {
            _done = true;
            return;
        }
        _started = _started || playing;
        // Counts only until play begins: 600 steps tick the world and the 601st gives up, so a
        // match that never starts cannot loop for good.
        if (!_started && ++_waited > 600) {
            _done = true; // never started; the standings say so
            return;
        }
        _session.World().Tick(Engine::World::kHeadlessFrameTime);
    }

    // Without deaths, which only the session's own loop counts.
    std::vector<std::string> Standings() {
        const Engine::World::Activation active(_session.World());
        std::vector<std::string> lines;
        const Managers::GameManager &manager = *_session.Game().Manager();
        if (manager.CurrentState() != State::PostGame) return {"the match did not end"};
        int rank = 0;
        // The place is the position in the sorted list, counted from 1; a player with no car is
        // shown as a dash.
        for (const Players::Player *player : manager.SortedPlayers())
            lines.push_back(
                Line(++rank, player->Nickname(), player->GetCar() ? player->GetCar()->Data().Name() : std::string("-"),
                     player->KillCount(), 0, FixedDecimals::Text(player->DamageDealt(), 1), player->CoinsEarned()));
        return lines;
    }

    std::uint64_t Frames() { return _session.World().FrameCount(); }

private:
    HeadlessSession _session;
    bool _started = false;
    bool _done = false;
    int _waited = 0;
};

std::vector<std::string> AloneStepped(std::uint64_t seed, std::uint64_t &frames) {
    SteppedMatch match(seed);
    while (!match.Done()) match.Step();
    frames = match.Frames();
    return match.Standings();
}

} // namespace

TEST(TwoWorlds, MatchesPlayedOneAfterTheOtherInOneProcessStandAsTheGameRunAlone) {
    Engine::Log::SetQuiet(true);
    Zindar::Testing::ScratchFolder folder;
    const fs::path saves[2] = {folder.path / "first", folder.path / "second"};
    Zindar::Content::MatchSettings options[2] = {SessionOptions(kSeeds[0]), SessionOptions(kSeeds[1])};
    for (int i = 0; i < 2; ++i) options[i].dataFolder = saves[i].string();
    // both sessions stand before either plays: the second is the active world
    HeadlessSession first(options[0]);
    HeadlessSession second(options[1]);
    HeadlessSession::MatchResult results[2];
    ASSERT_TRUE(first.PlayMatch(results[0]));
    ASSERT_TRUE(second.PlayMatch(results[1]));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(fmt::format("seed {}", kSeeds[i]));
        EXPECT_EQ(Standings(results[i]), StandingsOfTheGame(kSeeds[i], folder.path));
    }
    EXPECT_NE(Standings(results[0]), Standings(results[1])) << "two seeds, two matches";

    // each session's files stay in its own folder, whichever world was made last
    HeadlessSession *sessions[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        // Current answers for the active world, so each session's world is made active before
        // asking.
        const Engine::World::Activation active(sessions[i]->World());
        EXPECT_EQ(Engine::DataFolder::Current(), saves[i].string());
    }
}

TEST(TwoWorlds, MatchesSteppedAlternatelyFrameByFrameStandAsEachAlone) {
    Engine::Log::SetQuiet(true);
    std::uint64_t aloneFrames[2] = {};
    const std::vector<std::string> alone[2] = {AloneStepped(kSeeds[0], aloneFrames[0]),
                                               AloneStepped(kSeeds[1], aloneFrames[1])};
    // A failed match gives a single line of text, so more than one line proves that there are
    // standings to compare; two equal failures would pass otherwise.
    ASSERT_GT(alone[0].size(), 1u) << alone[0].front();

    // Both scenes are loaded before either match takes a step, so the worlds share the process
    // from the first stepped frame.
    SteppedMatch a(kSeeds[0]);
    SteppedMatch b(kSeeds[1]);
    while (!a.Done() || !b.Done()) {
        a.Step();
        b.Step();
    }
    EXPECT_EQ(a.Standings(), alone[0]);
    EXPECT_EQ(b.Standings(), alone[1]);
    EXPECT_EQ(a.Frames(), aloneFrames[0]);
    EXPECT_EQ(b.Frames(), aloneFrames[1]);
}
