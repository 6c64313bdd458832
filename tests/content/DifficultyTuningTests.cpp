/*
 * Checks that a difficulty level, and the newcomer driver, are the bots' base tuning with a few
 * members laid over it. Each load gets Base() and a scratch JSON file; what the file leaves out or
 * gets wrong must come back with the base's value. Base() therefore sets some members away from
 * their defaults, which tells "kept from the base" apart from "reset to the default". The last
 * test covers the names by which levels and drivers are chosen.
 */
#include "content/ContentTestFiles.h"
#include "content/DifficultyTuning.h"

#include <gtest/gtest.h>

#include <string>

using Quorv::Zindar::Tuning::BotData;
using Zindar::Content::DifficultyTuning;
using Zindar::Testing::CapturedLog;
using Zindar::Testing::ScratchContentFile;
using Level = DifficultyTuning::Level;

namespace {

// bot.json as a level reads over it: some members away from their defaults
BotData Base() {
    BotData::Values v;
    v.randomRadius = 60.0f;
    v.skillDetectionRange = 10.0f;
    v.lowHealthThreshold = 25.0f;
    return BotData(v);
}

// The three records cover the three shapes: many members changed, none at all, and a few.
constexpr const char *kLevels = R"({
  "easy": {"reactionTime": 1.2, "aimError": 15, "aimErrorInterval": 0.6, "skillDelay": 0.6,
           "skillDetectionRange": 8, "detectionRange": 25},
  "normal": {},
  "hard": {"lowHealthThreshold": 20, "drift": true}
})";

} // namespace

TEST(DifficultyTuning, EachLevelIsTheBotsTuningWithOnlyItsOwnMembersChanged) {
    const CapturedLog log;
    const ScratchContentFile file("difficulty", kLevels);
    const BotData easy = DifficultyTuning::LoadLevel(file.Path(), Level::Easy, Base());
    EXPECT_FLOAT_EQ(easy.ReactionTime(), 1.2f);
    EXPECT_FLOAT_EQ(easy.AimError(), 15.0f);
    EXPECT_FLOAT_EQ(easy.AimErrorInterval(), 0.6f);
    EXPECT_FLOAT_EQ(easy.SkillDelay(), 0.6f);
    EXPECT_FLOAT_EQ(easy.SkillDetectionRange(), 8.0f);
    EXPECT_FLOAT_EQ(easy.DetectionRange(), 25.0f);
    EXPECT_FLOAT_EQ(easy.RandomRadius(), 60.0f) << "left out: bot.json's";
    EXPECT_FLOAT_EQ(easy.LowHealthThreshold(), 25.0f);

    // Hard does not mention skillDetectionRange, so it shows the base's 10 and not the 8 of easy:
    // levels build on the base, never on each other.
    const BotData hard = DifficultyTuning::LoadLevel(file.Path(), Level::Hard, Base());
    EXPECT_FLOAT_EQ(hard.LowHealthThreshold(), 20.0f);
    EXPECT_FLOAT_EQ(hard.SkillDetectionRange(), 10.0f);

    // an empty record is the bots exactly as bot.json has them, nothing drawn at random
    const BotData normal = DifficultyTuning::LoadLevel(file.Path(), Level::Normal, Base());
    const BotData::Values n = normal.AllValues(), b = Base().AllValues();
    // Pointers to members let one loop compare the float fields. A float added to BotData::Values
    // is not covered until it is listed here.
    const float BotData::Values::*floats[] = {
        &BotData::Values::arrivalThreshold,   &BotData::Values::randomRadius,     &BotData::Values::driftThreshold,
        &BotData::Values::driftMaxDuration,   &BotData::Values::driftCooldown,    &BotData::Values::skillDetectionRange,
        &BotData::Values::lowHealthThreshold, &BotData::Values::reactionTime,     &BotData::Values::detectionRange,
        &BotData::Values::aimError,           &BotData::Values::aimErrorInterval, &BotData::Values::skillDelay};
    // Exact equality is right here, since untouched values are carried over and not recalculated.
    for (const auto member : floats) EXPECT_EQ(n.*member, b.*member);
    EXPECT_EQ(n.drift, b.drift);
    // Zero error, reaction and delay are what the base holds, so a normal bot acts without
    // handicap.
    EXPECT_FLOAT_EQ(normal.AimError(), 0.0f);
    EXPECT_FLOAT_EQ(normal.ReactionTime(), 0.0f);
    EXPECT_FLOAT_EQ(normal.SkillDelay(), 0.0f);
    EXPECT_TRUE(normal.Drift());
    EXPECT_EQ(log.Text(), "");
}

// A bad member falls back alone: with reactionTime -1 the aimError of 10 beside it still applies.
// A missing or malformed record, or a file that does not parse, leaves the base's aimError of 0.
// The error of 200 is refused for exceeding 180 and also ends at 0.
TEST(DifficultyTuning, AMissingRecordOrFileOrABadMemberIsLoggedAndTheBotsTuningStands) {
    const struct {
        const char *meaning;
        const char *text;
        const char *logged;
        float aimError; // what easy steers with
    } cases[] = {
        {"no easy record", R"({"normal": {}})", "no record 'easy'", 0.0f},
        {"a record that is no object", R"({"easy": 3})", "easy", 0.0f},
        {"an aim error past a half turn", R"({"easy": {"aimError": 200, "skillDelay": 0.5}})", "easy.aimError", 0.0f},
        {"a negative reaction", R"({"easy": {"reactionTime": -1, "aimError": 10}})", "easy.reactionTime", 10.0f},
        {"a drift that is no switch", R"({"easy": {"drift": 0, "aimError": 10}})", "easy.drift", 10.0f},
        {"an aim error that never changes", R"({"easy": {"aimErrorInterval": 0, "aimError": 10}})",
         "easy.aimErrorInterval", 10.0f},
        {"not JSON", "{easy", "not a JSON object", 0.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meaning);
        // Made anew for each case, which empties the log, so a complaint from an earlier case
        // cannot satisfy this one.
        const CapturedLog log;
        const ScratchContentFile file("difficulty", c.text);
        const BotData easy = DifficultyTuning::LoadLevel(file.Path(), Level::Easy, Base());
        EXPECT_FLOAT_EQ(easy.AimError(), c.aimError);
        EXPECT_FLOAT_EQ(easy.RandomRadius(), 60.0f);
        // Half a second is the base's interval. It must hold in each case, including the one that
        // authors 0.
        EXPECT_FLOAT_EQ(easy.AimErrorInterval(), 0.5f);
        EXPECT_TRUE(easy.Drift());
        EXPECT_NE(log.Text().find(c.logged), std::string::npos) << log.Text();
    }
}

TEST(DifficultyTuning, TheNewcomerIsTheBotsDrivingSlowedAndWithoutDrift) {
    const CapturedLog log;
    // The newcomer's members stand at the top of the file, not inside a record per level.
    const ScratchContentFile file("newcomer",
                                  R"({"reactionTime": 0.6, "aimError": 20, "skillDelay": 0.3, "drift": false})");
    const BotData newcomer = DifficultyTuning::LoadNewcomer(file.Path(), Base());
    EXPECT_FLOAT_EQ(newcomer.ReactionTime(), 0.6f);
    EXPECT_FLOAT_EQ(newcomer.AimError(), 20.0f);
    EXPECT_FLOAT_EQ(newcomer.SkillDelay(), 0.3f);
    EXPECT_FALSE(newcomer.Drift());
    EXPECT_FLOAT_EQ(newcomer.RandomRadius(), 60.0f);
    EXPECT_EQ(log.Text(), "");
}

TEST(DifficultyTuning, NamesReadBackAndNothingElseIsALevelOrADriver) {
    for (Level level : {Level::Easy, Level::Normal, Level::Hard}) {
        // Starts on a level other than the expected one, so a parse that returns true without
        // writing its result fails.
        Level read = Level::Hard == level ? Level::Easy : Level::Hard;
        EXPECT_TRUE(DifficultyTuning::TryParse(DifficultyTuning::Name(level), read));
        EXPECT_EQ(read, level);
    }
    // A refused name must leave the output as it was. "EASY" and "easy " show that case and spaces
    // count.
    Level untouched = Level::Hard;
    for (const char *bad : {"", "EASY", "easy ", "medium", "newcomer"})
        EXPECT_FALSE(DifficultyTuning::TryParse(bad, untouched)) << bad;
    EXPECT_EQ(untouched, Level::Hard);
    DifficultyTuning::UserModel model = DifficultyTuning::UserModel::Bot;
    EXPECT_TRUE(DifficultyTuning::TryParse("newcomer", model));
    EXPECT_EQ(model, DifficultyTuning::UserModel::Newcomer);
    // The two sets of names stay apart: "newcomer" is refused as a level above, and "easy" is
    // refused as a driver here.
    EXPECT_FALSE(DifficultyTuning::TryParse("easy", model));
}
