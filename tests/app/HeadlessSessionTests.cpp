/*
 * Plays short matches through HeadlessSession and checks what reaches the standings: a kill in the
 * very last frame, the default nickname, settings parsed from a command line, and rosters larger
 * than the list of bot names. The settings go in when the session is built, PlayMatch then runs
 * one match and fills a result, and calling it again on the same session plays a retry.
 * LastFrameRam is a behaviour placed in the session's world to force the late kill, and Sum and
 * RowOf read the result.
 */
#include "app/CommandLine.h"
#include "app/HeadlessSession.h"
#include "combat/Damage.h"
#include "combat/Pawn.h"
#include "content/TuningLoader.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using Zindar::App::HeadlessSession;
using namespace Quorv::Zindar;

namespace {

// Rams the victim dead from the killer in the physics step of the frame that
// runs the match clock out, through the pawn's own health model.
class LastFrameRam : public Engine::Behaviour {
public:
    // Player ids, where 0 is the user, so the ram is between two bots and the match needs at least
    // three players.
    int killerId = 1;
    int victimId = 2;
    int kills = 0;

    // Runs in each physics step but acts only while a match is in play. It works out what the
    // clock will read after this frame, and only when that is zero or less does it strike, once
    // per match.
    void FixedUpdate() override {
        Managers::GameManager *manager = Managers::GameManager::Instance();
        if (!manager || manager->CurrentState() != Managers::GameManager::State::Game) return;
        // the clock step the manager takes after this physics step
        Quorv::GamedevKit::TimeAndDuration::Duration clock = manager->CurrentModeDuration();
        // Works on a local copy of the remaining time, so the manager's own clock is not moved by
        // this look ahead.
        clock.SetSecond(clock.Second() - Engine::World::kHeadlessFrameTime);
        if (!(clock <= 0.0f)) {
            _firedThisFrame = false; // a retry goes from one match to the next within a call
            return;
        }
        if (_firedThisFrame) return;
        Game::Pawn *pawn = manager->GetPlayer(victimId)->CurrentPawn();
        // Returning here leaves the flag unset, so a victim without a pawn does not use up the
        // shot.
        if (!pawn) return;
        pawn->GetHealth().AddDamage(Game::Damage(killerId, Game::Damage::Source::Ram, 100000.0f));
        // The health model is stepped by hand straight after the damage is added, so that the
        // death falls in this physics step, before the manager ends the match.
        pawn->GetHealth().FixedUpdate();
        _firedThisFrame = true;
        ++kills;
    }

private:
    bool _firedThisFrame = false;
};

// The field is passed as a pointer to member, so one loop can total deaths, kills or another int
// column of the table.
int Sum(const HeadlessSession::MatchResult &result, int HeadlessSession::Row::*field) {
    int sum = 0;
    for (const HeadlessSession::Row &row : result.standings) sum += row.*field;
    return sum;
}

// The pointer refers into the given result, so it is valid only while that result lives unchanged.
// An id that is not in the table gives null, which callers check before use.
const HeadlessSession::Row *RowOf(const HeadlessSession::MatchResult &result, int id) {
    for (const HeadlessSession::Row &row : result.standings)
        if (row.id == id) return &row;
    return nullptr;
}

} // namespace

TEST(HeadlessSession, AKillInTheFrameThatEndsTheMatchIsCountedAsADeath) {
    Engine::Log::SetQuiet(true);
    Zindar::Content::MatchSettings options;
    options.seed = 3;
    options.players = 4;
    options.duration = 3.0f;
    options.autopilot = false;
    HeadlessSession session(options);
    // one physics step in every frame, the last one included
    session.World().SetFixedDeltaTime(Engine::World::kHeadlessFrameTime);
    LastFrameRam *ram = nullptr;
    {
        // Objects for the session's world are created inside this scope, which closes before the
        // first match is played.
        Engine::World::ConstructionScope scope(session.World());
        Engine::GameObject *object = session.World().CreateGameObject("LastFrameRam");
        // Keeps the object across the arena load between the two matches. Without it the ram
        // pointer would dangle in the second round and the kill count would not carry over.
        session.World().DontDestroyOnLoad(object);
        ram = object->AddComponent<LastFrameRam>();
    }

    // the second match is a retry: unloading the finished arena kills nobody
    for (int match = 1; match <= 2; ++match) {
        HeadlessSession::MatchResult result;
        ASSERT_TRUE(session.PlayMatch(result)) << "match " << match;
        // The count runs on across both matches, so it must equal the match number: 1 after the
        // first and 2 after the retry. This makes sure the late kill took place before the table
        // is judged.
        ASSERT_EQ(ram->kills, match) << "the ram fired in the last frame of match " << match;
        EXPECT_EQ(session.Game().Manager()->GetPlayer(ram->victimId)->CurrentState(), Players::Player::State::Dead);
        const HeadlessSession::Row *victim = RowOf(result, ram->victimId);
        ASSERT_NE(victim, nullptr);
        EXPECT_GE(victim->deaths, 1) << "match " << match;
        EXPECT_EQ(Sum(result, &HeadlessSession::Row::deaths), Sum(result, &HeadlessSession::Row::kills))
            << "match " << match << ": every kill has its death in the table";
        // The deaths are counted in two ways, by row and as the match total, and both must include
        // the one from the last frame.
        EXPECT_EQ(Sum(result, &HeadlessSession::Row::deaths), result.deaths) << "match " << match;
        EXPECT_EQ(result.deaths, result.respawns + result.deadAtEnd) << "match " << match;
        EXPECT_GE(result.deadAtEnd, 1) << "match " << match;
    }
}

TEST(HeadlessSession, AnEmptyNicknameSignsUpAsTheDefaultAndPlays) {
    Engine::Log::SetQuiet(true);
    Zindar::Content::MatchSettings options;
    options.seed = 5;
    options.players = 3;
    options.duration = 1.0f;
    options.nickname = "";
    HeadlessSession session(options);
    // Checked before PlayMatch, so signing up has to be finished by the time the session's
    // constructor returns.
    ASSERT_NE(session.Game().Manager()->GetPlayer(0), nullptr) << "the user exists once the sign-up is done";
    HeadlessSession::MatchResult result;
    ASSERT_TRUE(session.PlayMatch(result));
    const HeadlessSession::Row *user = RowOf(result, 0);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->nickname, HeadlessSession::kDefaultNickname);
}

TEST(HeadlessSession, TheCommandLinesSettingsReachTheGameWhole) {
    Engine::Log::SetQuiet(true);
    // Declared before the session and so destroyed after it: the folder outlives everything that
    // may use it.
    const Zindar::Testing::ScratchFolder scratch;
    // Kept in a named string because argv holds only a pointer to its characters.
    const std::string data = (scratch.path / "data").string();
    const char *argv[] = {"zindar",       "--headless", "--seed",     "12",        "--players",    "3",
                          "--duration",   "2",          "--nickname", "Zed",       "--difficulty", "hard",
                          "--user-model", "newcomer",   "--data-dir", data.c_str()};
    Zindar::App::CommandLineRequest request;
    int exitCode = -1;
    std::ostringstream out, err;
    ASSERT_TRUE(Zindar::App::ParseCommandLine(static_cast<int>(std::size(argv)), argv, request, exitCode, out, err))
        << err.str();
    // Stops the test before a session is built if the folder was not taken over, so the match
    // cannot run on some other data folder.
    ASSERT_EQ(request.settings.dataFolder, data);
    HeadlessSession session(request.settings);
    const Zindar::Content::MatchSettings &held = session.Game().Settings();
    EXPECT_EQ(held.seed, 12u);
    EXPECT_EQ(held.difficulty, Zindar::Content::DifficultyTuning::Level::Hard);
    EXPECT_EQ(held.userModel, Zindar::Content::DifficultyTuning::UserModel::Newcomer);
    EXPECT_EQ(session.Game().GameMode().PlayerCount(), 3) << "the match is built as asked";
    // The duration is stored as minutes and seconds, so both are joined again: 2 + 0 * 60 = 2.
    EXPECT_EQ(session.Game().GameMode().ModeDuration().Second() +
                  session.Game().GameMode().ModeDuration().Minute() * 60,
              2.0f);
    HeadlessSession::MatchResult result;
    ASSERT_TRUE(session.PlayMatch(result));
    ASSERT_EQ(result.standings.size(), 3u);
    const HeadlessSession::Row *user = RowOf(result, 0);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->nickname, "Zed") << "signed up as asked";
}

TEST(HeadlessSession, RostersBeyondTheNameListPlayToTheEndWithDistinctNames) {
    Engine::Log::SetQuiet(true);
    // A file that cannot be read becomes empty text, and the assert on the first name then ends
    // the test with a clear failure.
    const std::string names =
        Zindar::Content::TuningLoader::ReadText(Zindar::Content::TuningLoader::ContentDirectory() + "/bot_names.txt")
            .value_or("");
    // Takes the text up to the first line break, or all of it if there is none.
    const std::string firstBotName = names.substr(0, names.find('\n'));
    ASSERT_FALSE(firstBotName.empty());
    struct Case {
        int players;
        std::string nickname;
    } cases[] = {
        {1, "Player"},       // the user alone
        {250, firstBotName}, // every name drawn: the user's is left out
        {300, "Player"},     // more bots than names
        {1000, "Player"},    // the largest roster the command line takes
    };
    for (const Case &c : cases) {
        Zindar::Content::MatchSettings options;
        options.seed = 11;
        options.players = c.players;
        options.duration = 0.5f;
        options.nickname = c.nickname;
        HeadlessSession session(options);
        HeadlessSession::MatchResult result;
        ASSERT_TRUE(session.PlayMatch(result)) << c.players << " participants";
        ASSERT_EQ(result.standings.size(), static_cast<std::size_t>(c.players));
        // A set keeps one copy of each name, so its size matches the roster only if no two players
        // share a nickname.
        std::set<std::string> rows;
        for (const HeadlessSession::Row &row : result.standings) rows.insert(row.nickname);
        EXPECT_EQ(rows.size(), static_cast<std::size_t>(c.players)) << c.players << " participants: one row per name";
    }
}

TEST(HeadlessSession, ARosterBeyondTheNameListIsDrawnTheSameForASeed) {
    Engine::Log::SetQuiet(true);
    std::vector<std::string> names[2];
    for (std::vector<std::string> &drawn : names) {
        Zindar::Content::MatchSettings options;
        options.seed = 21;
        options.players = 260;
        options.duration = 0.5f;
        HeadlessSession session(options);
        Managers::GameManager &manager = *session.Game().Manager();
        // The user takes one of the 260 places, which leaves 259 bots. If the list held that many
        // names, none would have to be made beyond it and the test would prove nothing.
        ASSERT_LT(manager.BotNames().size(), 259u) << "the roster must outgrow the name list";
        HeadlessSession::MatchResult result;
        ASSERT_TRUE(session.PlayMatch(result));
        // Names are collected by player id and not by place, so the comparison is about how they
        // were drawn and not about how the match went.
        for (int id = 0; id < manager.PlayerCount(); ++id) drawn.push_back(manager.GetPlayer(id)->Nickname());
    }
    EXPECT_EQ(names[0], names[1]);
}
