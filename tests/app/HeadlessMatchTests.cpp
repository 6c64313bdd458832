/*
 * Plays whole matches without a display and checks that the same seed gives the same result. The
 * first test plays one seed twice through PlayFiveMinutes, which also checks the crown, and
 * compares the standings and a hash of the final world; it then checks the order of the table, the
 * balance of deaths and the coins. The second test goes through HeadlessRunner and compares the
 * printed text of two runs, then looks at the JSON form.
 */
#include "app/HeadlessRunner.h"
#include "app/HeadlessSession.h"
#include "combat/Pawn.h"
#include "match/GameManager.h"
#include "match/Player.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using Zindar::App::HeadlessRunner;
using Zindar::App::HeadlessSession;

namespace {

// Final pawn placements and standings folded into one number.
std::uint64_t Fingerprint(HeadlessSession &session, const HeadlessSession::MatchResult &result) {
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](const void *data, std::size_t size) {
        const auto *bytes = static_cast<const unsigned char *>(data);
        // Each byte is folded in with an exclusive or and then a multiplication that wraps at 64
        // bits, so the result depends on the order of the bytes as well as their values. Players
        // and rows must therefore be visited in the same order in both runs.
        for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    Quorv::Zindar::Managers::GameManager &manager = *session.Game().Manager();
    for (int id = 0; id < manager.PlayerCount(); ++id) {
        // A player who has no pawn at the end adds nothing to the hash; their row in the standings
        // is still mixed in below.
        if (Quorv::Zindar::Game::Pawn *pawn = manager.GetPlayer(id)->CurrentPawn()) {
            const glm::vec3 p = pawn->GetTransform()->Position();
            const glm::quat q = pawn->GetTransform()->Rotation();
            // The raw bytes are hashed, so a difference in the last bit of a float is enough to
            // tell two matches apart.
            mix(&p, sizeof p);
            mix(&q, sizeof q);
        }
    }
    for (const auto &row : result.standings) {
        // Fields are mixed one at a time, because hashing the row as a block would take in any
        // padding between them, whose content is not defined.
        mix(&row.id, sizeof row.id);
        mix(&row.kills, sizeof row.kills);
        mix(&row.deaths, sizeof row.deaths);
        mix(&row.damageDealt, sizeof row.damageDealt);
        mix(&row.coinsEarned, sizeof row.coinsEarned);
    }
    return hash;
}

HeadlessSession::MatchResult PlayFiveMinutes(std::uint64_t seed, std::uint64_t &fingerprint) {
    Zindar::Content::MatchSettings options;
    options.seed = seed;
    options.players = 10;
    options.duration = 300.0f;
    HeadlessSession session(options);
    HeadlessSession::MatchResult result;
    EXPECT_TRUE(session.PlayMatch(result));
    // Taken while the session is alive: the fingerprint reads the pawns in its world, and the
    // session is gone once this function returns.
    fingerprint = Fingerprint(session, result);
    // the crown sits on the leader
    Quorv::Zindar::Managers::GameManager &manager = *session.Game().Manager();
    if (!result.standings.empty() && result.standings[0].kills > 0) {
        EXPECT_TRUE(manager.GetPlayer(result.standings[0].id)->HasCrown());
    }
    // Fails if a player with fewer kills than the first row wears the crown. A player level with
    // the leader on kills is let through, so a tie does not fail here.
    for (std::size_t i = 1; i < result.standings.size(); ++i)
        EXPECT_FALSE(manager.GetPlayer(result.standings[i].id)->HasCrown() &&
                     result.standings[i].kills < result.standings[0].kills);
    return result;
}

} // namespace

TEST(HeadlessMatch, FiveMinutesOfTenParticipantsPlayOutAndReplayExactly) {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    const HeadlessSession::MatchResult a = PlayFiveMinutes(42, first);
    const HeadlessSession::MatchResult b = PlayFiveMinutes(42, second);

    ASSERT_EQ(a.standings.size(), 10u);
    int kills = 0;
    for (const auto &row : a.standings) kills += row.kills;
    EXPECT_GT(kills, 0) << "kills happen";
    EXPECT_GT(a.deaths, 0);
    // Players still out when the clock stops have not respawned, so they are added back: seven
    // deaths could be five respawns and two dead at the end.
    EXPECT_EQ(a.deaths, a.respawns + a.deadAtEnd) << "every death is followed by a respawn";
    for (std::size_t i = 1; i < a.standings.size(); ++i) {
        const auto &up = a.standings[i - 1];
        const auto &down = a.standings[i];
        EXPECT_TRUE(up.kills > down.kills || (up.kills == down.kills && up.damageDealt >= down.damageDealt))
            << "standings sorted at place " << i;
    }
    // coins: kills times 10, plus 100/50/25 for the first three places
    const int placeRewards[] = {100, 50, 25};
    // With rank counted from 1, a winner with 4 kills gets 40 + 100 = 140, and a fourth place with
    // 2 kills gets 20. The test on the rank also keeps the index inside the three rewards.
    for (const auto &row : a.standings)
        EXPECT_EQ(row.coinsEarned, row.kills * 10 + (row.rank <= 3 ? placeRewards[row.rank - 1] : 0));

    EXPECT_EQ(first, second) << "same seed, same match";
    for (std::size_t i = 0; i < a.standings.size(); ++i) {
        EXPECT_EQ(a.standings[i].nickname, b.standings[i].nickname);
        EXPECT_EQ(a.standings[i].kills, b.standings[i].kills);
    }
}

TEST(HeadlessRunner, SameSeedSameOutputApartFromWallTime) {
    Zindar::Content::MatchSettings options;
    options.seed = 7;
    options.matches = 2;
    options.players = 6;
    options.duration = 20.0f;
    std::ostringstream one;
    std::ostringstream two;
    std::ostringstream err;
    ASSERT_EQ(HeadlessRunner::Run(options, one, err), 0);
    ASSERT_EQ(HeadlessRunner::Run(options, two, err), 0);
    // Cuts the text at the last "Summary:", since the wall time after it differs from run to run.
    // Without that word rfind gives npos and the whole text is kept.
    auto withoutSummary = [](const std::string &text) { return text.substr(0, text.rfind("Summary:")); };
    EXPECT_EQ(withoutSummary(one.str()), withoutSummary(two.str()));
    EXPECT_NE(one.str().find("Match 2"), std::string::npos) << "the retry is played";

    options.json = true;
    std::ostringstream json;
    ASSERT_EQ(HeadlessRunner::Run(options, json, err), 0);
    const std::string text = json.str();
    EXPECT_EQ(text.front(), '{');
    EXPECT_NE(text.find("\"standings\""), std::string::npos);
    EXPECT_NE(text.find("\"physicsSteps\""), std::string::npos);
}
