/*
 * Checks how game mode and bot files become records, and what is kept when a file or a single
 * member can't be used. The fault tests share one pattern: clear the captured log, write a file
 * with one member replaced, load it, then compare the record with a mix of shipped and default
 * values. A bad member costs only itself and one log line, while a file that is no JSON object
 * costs the whole record. The last two tests tie the defaults to the shipped files and bound the
 * rewards.
 */
#include "content/ContentTestFiles.h"
#include "content/TuningLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Zindar::Content::TuningLoader;
using Zindar::Testing::CapturedLog;
using Zindar::Testing::ScratchContentFile;
using Zindar::Testing::ShippedWith;

namespace {

std::string Tuned(const char *file) { return std::string(ZINDAR_TEST_FIXTURES) + "/tuning/" + file; }

// Joins the minutes and seconds parts into one number: 5 minutes and 0 seconds give 5 * 60 + 0 =
// 300. No larger unit is added.
float Seconds(const Quorv::GamedevKit::TimeAndDuration::Duration &d) { return d.Second() + d.Minute() * 60.0f; }

// One member of a shipped file authored wrong; the rest of the file stays as shipped.
struct FaultCase {
    // The authored value is raw JSON text put in place of the member's value, so a string must
    // bring its own quotes, as in "\"15\"".
    const char *member;
    const char *authored;
};

} // namespace

TEST(TuningLoader, TheShippedGameModeAndBotFilesReadAsAuthored) {
    // Capturing starts before either load, so the zero count at the end of the test covers both
    // files.
    const CapturedLog log;
    const auto mode = TuningLoader::LoadGameModeData(Tuned("game_mode.json"));
    // Exact comparison is fine for these floats because small whole numbers have exact float
    // values. The order of the weights counts too.
    EXPECT_EQ(mode.BotCarChances(), (std::vector<float>{3, 2, 2, 3, 4, 2}));
    EXPECT_FLOAT_EQ(Seconds(mode.ModeDuration()), 300.0f);
    EXPECT_FLOAT_EQ(mode.PickupableSpawnInterval(), 15.0f);
    EXPECT_EQ(mode.PlayerCount(), 10);
    EXPECT_FLOAT_EQ(mode.RespawnDuration(), 5.0f);
    EXPECT_EQ(mode.CoinRewardPerKill(), 10);
    EXPECT_EQ(mode.CoinRewards(), (std::vector<int>{100, 50, 25}));

    const auto bot = TuningLoader::LoadBotData(Tuned("bot.json"));
    EXPECT_FLOAT_EQ(bot.ArrivalThreshold(), 1.5f);
    EXPECT_FLOAT_EQ(bot.RandomRadius(), 25.0f);
    EXPECT_FLOAT_EQ(bot.DriftThreshold(), 3.0f);
    EXPECT_FLOAT_EQ(bot.DriftMaxDuration(), 1.0f);
    EXPECT_FLOAT_EQ(bot.DriftCooldown(), 2.0f);
    EXPECT_FLOAT_EQ(bot.SkillDetectionRange(), 10.0f);
    EXPECT_FLOAT_EQ(bot.LowHealthThreshold(), 35.0f);
    EXPECT_EQ(log.LineCount(), 0) << log.Text();
}

TEST(TuningLoader, AFractionalPlayerCountIsNamedAndKeepsItsDefault) {
    const CapturedLog log;
    // 4.7 must be refused, not cut down to 4. The default 10 differs from both, so the player
    // count alone shows which happened.
    const ScratchContentFile file("game_mode", ShippedWith("tuning/game_mode.json", "playerCount", "4.7"));
    const auto mode = TuningLoader::LoadGameModeData(file.Path());
    EXPECT_EQ(mode.PlayerCount(), 10);
    EXPECT_EQ(mode.CoinRewardPerKill(), 10) << "the rest of the file is still read";
    // Compares the whole captured text, not a part of it, which proves that there is just one line
    // and pins its wording, with the range, the value found and the value kept.
    EXPECT_EQ(log.Text(),
              file.Path() + ": member 'playerCount' must be an integer from 1 to 1000, got 4.7; keeping 10\n");
}

TEST(TuningLoader, AGameModeMemberOfTheWrongTypeOrRangeKeepsItsDefault) {
    const CapturedLog log;
    // The rows cover wrong types, values outside the range and values that only look right after
    // conversion. 4294967301 cut to 32 bits is 5, which lies inside the permitted range of both
    // counts, so the range has to be checked before the number is narrowed.
    const FaultCase cases[] = {
        {"playerCount", "true"},       // not 1
        {"playerCount", "1001"},       // more cars than an arena holds
        {"playerCount", "4294967301"}, // 2^32 + 5 would wrap to 5
        {"coinRewardPerKill", "4294967301"},
        {"coinRewardPerKill", "-10"},
        {"modeDurationSeconds", "0"},     // the match would be over before it began
        {"modeDurationSeconds", "1e300"}, // infinite as a float
        {"respawnDuration", "-5"},
        {"respawnDuration", "false"},
        {"pickupableSpawnInterval", "\"15\""},
        {"botCarChances", "[3, 2, 2, 3, -4, 2]"}, // a negative weight breaks the draw
        {"botCarChances", "[3, 2, 2, 3, true, 2]"},
        {"coinRewards", "[100, 50.5, 25]"},
    };
    const Quorv::Zindar::Tuning::GameModeData defaults;
    for (const FaultCase &c : cases) {
        SCOPED_TRACE(std::string(c.member) + " = " + c.authored);
        // Drops the previous row's complaint, as the check at the end of the loop expects exactly
        // one.
        Engine::Log::ClearCaptured();
        const auto file = Zindar::Testing::FaultyTuningFile("game_mode", "game_mode.json", c.member, c.authored);
        const auto mode = TuningLoader::LoadGameModeData(file.Path());
        const std::string member(c.member);
        // All seven members are checked on every row, so a refused member that disturbed a
        // neighbour would show. The player count and match length need no choice by row: 10 and
        // 300 seconds are both the shipped and the default values.
        EXPECT_EQ(mode.PlayerCount(), defaults.PlayerCount());
        EXPECT_EQ(mode.CoinRewardPerKill(), member == "coinRewardPerKill" ? defaults.CoinRewardPerKill() : 10);
        EXPECT_FLOAT_EQ(Seconds(mode.ModeDuration()), 300.0f);
        EXPECT_FLOAT_EQ(mode.RespawnDuration(), member == "respawnDuration" ? defaults.RespawnDuration() : 5.0f);
        EXPECT_FLOAT_EQ(mode.PickupableSpawnInterval(),
                        member == "pickupableSpawnInterval" ? defaults.PickupableSpawnInterval() : 15.0f);
        const std::vector<float> chances{3, 2, 2, 3, 4, 2};
        const std::vector<int> rewards{100, 50, 25};
        EXPECT_EQ(mode.BotCarChances(), member == "botCarChances" ? defaults.BotCarChances() : chances);
        EXPECT_EQ(mode.CoinRewards(), member == "coinRewards" ? defaults.CoinRewards() : rewards);
        Zindar::Testing::ExpectOneComplaintAbout(log, file.Path(), member);
    }
}

TEST(TuningLoader, ABotMemberOfTheWrongTypeOrRangeKeepsItsDefault) {
    const CapturedLog log;
    const FaultCase cases[] = {
        {"lowHealthThreshold", "true"},
        {"randomRadius", "-25"},
        {"driftCooldown", "1e300"},
        {"arrivalThreshold", "[1.5]"},
    };
    // The bot's defaults are a plain struct of values, so they are read here as fields, while the
    // loaded record is read through getters.
    const Quorv::Zindar::Tuning::BotData::Values defaults;
    for (const FaultCase &c : cases) {
        SCOPED_TRACE(std::string(c.member) + " = " + c.authored);
        Engine::Log::ClearCaptured();
        const auto file = Zindar::Testing::FaultyTuningFile("bot", "bot.json", c.member, c.authored);
        const auto bot = TuningLoader::LoadBotData(file.Path());
        const std::string member(c.member);
        // Each row expects the default for its own member and the authored number for the other
        // three.
        EXPECT_FLOAT_EQ(bot.LowHealthThreshold(), member == "lowHealthThreshold" ? defaults.lowHealthThreshold : 35.0f);
        EXPECT_FLOAT_EQ(bot.RandomRadius(), member == "randomRadius" ? defaults.randomRadius : 25.0f);
        EXPECT_FLOAT_EQ(bot.DriftCooldown(), member == "driftCooldown" ? defaults.driftCooldown : 2.0f);
        EXPECT_FLOAT_EQ(bot.ArrivalThreshold(), member == "arrivalThreshold" ? defaults.arrivalThreshold : 1.5f);
        Zindar::Testing::ExpectOneComplaintAbout(log, file.Path(), member);
    }
}

TEST(TuningLoader, UnusableFilesFallBackToTheDefaults) {
    const CapturedLog log;
    // The first three are no objects, the next two are broken JSON, and 1e400 is too large even
    // for a double, so the parser refuses the whole text. That differs from 1e300, which parses
    // and is then refused as a single member. The texts that set a player count say 4 while 10 is
    // expected, so a partial read would be noticed.
    const char *const texts[] = {
        "", "[1, 2]", "\"game\"", "{ playerCount: 4 }", "{\"playerCount\": 4", "{\"playerCount\": 1e400}",
    };
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        Engine::Log::ClearCaptured();
        const ScratchContentFile file("game_mode", text);
        // The same unusable text goes to both loaders, as the refusal does not depend on which
        // members a record has.
        EXPECT_EQ(TuningLoader::LoadGameModeData(file.Path()).PlayerCount(), 10);
        EXPECT_FLOAT_EQ(TuningLoader::LoadBotData(file.Path()).RandomRadius(),
                        Quorv::Zindar::Tuning::BotData::Values{}.randomRadius);
        EXPECT_TRUE(log.Holds(file.Path() + ": not a JSON object")) << log.Text();
    }
}

// A damaged file gives the defaults, so the defaults must be the game as shipped, not a game of their own.
TEST(TuningLoader, TheBuiltInGameModeAndBotAreTheShippedFiles) {
    const CapturedLog log;
    const std::string shipped = TuningLoader::ContentDirectory() + "/tuning/";
    const auto mode = TuningLoader::LoadGameModeData(shipped + "game_mode.json");
    const auto bot = TuningLoader::LoadBotData(shipped + "bot.json");
    // A complaint would mean that some default had already replaced a shipped value, and comparing
    // it with the defaults below would prove nothing.
    ASSERT_EQ(log.LineCount(), 0) << log.Text();
    const Quorv::Zindar::Tuning::GameModeData defaults;
    EXPECT_EQ(defaults.BotCarChances(), mode.BotCarChances());
    EXPECT_FLOAT_EQ(Seconds(defaults.ModeDuration()), Seconds(mode.ModeDuration()));
    EXPECT_FLOAT_EQ(defaults.PickupableSpawnInterval(), mode.PickupableSpawnInterval());
    EXPECT_EQ(defaults.PlayerCount(), mode.PlayerCount());
    EXPECT_FLOAT_EQ(defaults.RespawnDuration(), mode.RespawnDuration());
    EXPECT_EQ(defaults.CoinRewardPerKill(), mode.CoinRewardPerKill());
    EXPECT_EQ(defaults.CoinRewards(), mode.CoinRewards());
    EXPECT_FALSE(defaults.BotCarChances().empty()) << "without weights no bot gets a car";

    // Built with no arguments, so these are the numbers a bot gets when its file can't be used;
    // they have to change together with bot.json.
    const Quorv::Zindar::Tuning::BotData builtIn;
    EXPECT_FLOAT_EQ(builtIn.ArrivalThreshold(), bot.ArrivalThreshold());
    EXPECT_FLOAT_EQ(builtIn.RandomRadius(), bot.RandomRadius());
    EXPECT_FLOAT_EQ(builtIn.DriftThreshold(), bot.DriftThreshold());
    EXPECT_FLOAT_EQ(builtIn.DriftMaxDuration(), bot.DriftMaxDuration());
    EXPECT_FLOAT_EQ(builtIn.DriftCooldown(), bot.DriftCooldown());
    EXPECT_FLOAT_EQ(builtIn.SkillDetectionRange(), bot.SkillDetectionRange());
    EXPECT_FLOAT_EQ(builtIn.LowHealthThreshold(), bot.LowHealthThreshold());
}

TEST(TuningLoader, CoinRewardsAreBoundedSoAMatchSumCannotOverflow) {
    const CapturedLog log;
    const Quorv::Zindar::Tuning::GameModeData defaults;
    // The rows sit on both sides of the limit: 1000000 and 0 are kept, 1000001 is not. At that
    // limit an int has room for 2147 rewards added together. The car weights are each finite as
    // floats, but six times 3e38 is 1.8e39, past the float maximum of about 3.4e38, so their sum
    // has to be checked as well as each weight.
    const struct {
        const char *member;
        const char *authored;
        bool kept; // the value authored is read
    } cases[] = {
        {"coinRewardPerKill", "2147483647", false},
        {"coinRewardPerKill", "1000001", false},
        {"coinRewardPerKill", "1000000", true},
        {"coinRewardPerKill", "0", true},
        {"coinRewards", "[2147483647, 50, 25]", false},
        {"coinRewards", "[1000000, 1000000, 0]", true},
        {"botCarChances", "[3e38, 3e38, 3e38, 3e38, 3e38, 3e38]", false}, // their sum is infinite
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.member) + " = " + c.authored);
        Engine::Log::ClearCaptured();
        const auto file = Zindar::Testing::FaultyTuningFile("game_mode", "game_mode.json", c.member, c.authored);
        const auto mode = TuningLoader::LoadGameModeData(file.Path());
        const std::string member(c.member);
        // Expected values come from the same text that the file holds, so a new row needs no
        // second copy of its number. The value is converted only on kept rows, where it is known
        // to fit.
        const nlohmann::json authored = nlohmann::json::parse(c.authored);
        // The gtest macros are made to work unbraced in an if/else chain. The last branch ignores
        // the kept flag because the only row for the weights is a refused one.
        if (member == "coinRewardPerKill")
            EXPECT_EQ(mode.CoinRewardPerKill(), c.kept ? authored.get<int>() : defaults.CoinRewardPerKill());
        else if (member == "coinRewards")
            EXPECT_EQ(mode.CoinRewards(), c.kept ? authored.get<std::vector<int>>() : defaults.CoinRewards());
        else
            EXPECT_EQ(mode.BotCarChances(), defaults.BotCarChances());
        // An accepted value must also be silent; the rest of the loop body is for refused rows.
        if (c.kept) {
            EXPECT_EQ(log.LineCount(), 0) << log.Text();
            continue;
        }
        Zindar::Testing::ExpectOneComplaintAbout(log, file.Path(), member);
        // The weights are excluded because their complaint does not carry the reward range.
        if (member != "botCarChances") {
            EXPECT_TRUE(log.Holds("from 0 to 1000000")) << log.Text();
        }
    }
}
