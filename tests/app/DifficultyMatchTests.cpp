#include "app/HeadlessSession.h"
#include "content/DifficultyTuning.h"
#include "support/FixtureContent.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using Zindar::App::HeadlessSession;
using Level = Zindar::Content::DifficultyTuning::Level;
using Model = Zindar::Content::DifficultyTuning::UserModel;

namespace {

HeadlessSession::MatchResult Play(std::optional<Level> level, std::optional<Model> model) {
    Zindar::Content::MatchSettings options;
    options.seed = 21;
    options.players = 8;
    options.duration = 150.0f;
    if (level) options.difficulty = *level;
    if (model) options.userModel = *model;
    HeadlessSession session(options);
    HeadlessSession::MatchResult result;
    EXPECT_TRUE(session.PlayMatch(result));
    return result;
}

struct Row {
    const char *nickname;
    int kills, deaths;
    float damage; // as the standings print it, to a tenth
    int coins;
};

} // namespace

// The levels and the newcomer only add to the bots' tuning: unasked for,
// and asked for as normal bots and the bots' own driving, a seeded match
// plays exactly as before they existed.
TEST(DifficultyMatch, NormalBotsAndTheBotDriverPlayTheSeedsMatchAsBefore) {
    const Zindar::Testing::FixtureContent content;
    // the seed's standings as the game plays them without levels (recorded; record again
    // when the match itself is changed on purpose)
    const std::vector<Row> before = {
        {"Clutch Hound", 2, 0, 186.6f, 120}, {"Dozer Bandit", 1, 0, 192.1f, 60}, {"Rust King", 1, 0, 50.0f, 35},
        {"Player", 0, 1, 234.0f, 0},         {"Nitro King", 0, 0, 124.7f, 0},    {"Blaze", 0, 1, 23.9f, 0},
        {"Gear Bandit", 0, 2, 16.9f, 0},     {"Blaze Hound", 0, 0, 0.0f, 0},
    };
    const HeadlessSession::MatchResult unasked = Play(std::nullopt, std::nullopt);
    const HeadlessSession::MatchResult asked = Play(Level::Normal, Model::Bot);
    ASSERT_EQ(unasked.standings.size(), before.size());
    ASSERT_EQ(asked.standings.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE("place " + std::to_string(i + 1));
        const HeadlessSession::Row &row = unasked.standings[i];
        EXPECT_EQ(row.nickname, before[i].nickname);
        EXPECT_EQ(row.kills, before[i].kills);
        EXPECT_EQ(row.deaths, before[i].deaths);
        EXPECT_NEAR(row.damageDealt, before[i].damage, 0.05f);
        EXPECT_EQ(row.coinsEarned, before[i].coins);
        // asking for what is the default changes nothing, to the last bit
        EXPECT_EQ(asked.standings[i].nickname, row.nickname);
        EXPECT_EQ(asked.standings[i].damageDealt, row.damageDealt);
        EXPECT_EQ(asked.standings[i].coinsEarned, row.coinsEarned);
    }
    EXPECT_EQ(asked.frames, unasked.frames);
}

TEST(DifficultyMatch, TheEasyBotsAndTheNewcomerPlayAnotherMatch) {
    const Zindar::Testing::FixtureContent content;
    const HeadlessSession::MatchResult normal = Play(std::nullopt, std::nullopt);
    auto damage = [](const HeadlessSession::MatchResult &result) {
        std::vector<float> dealt;
        for (const HeadlessSession::Row &row : result.standings) dealt.push_back(row.damageDealt);
        return dealt;
    };
    EXPECT_NE(damage(Play(Level::Easy, std::nullopt)), damage(normal)) << "the level reaches the bots";
    EXPECT_NE(damage(Play(std::nullopt, Model::Newcomer)), damage(normal)) << "the model reaches the user's car";
}
