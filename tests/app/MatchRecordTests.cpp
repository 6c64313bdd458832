/*
 * Checks that a match record survives being written as one line of JSON and read back, and that a
 * damaged line is refused with a reason. Both tests start from the first record of a hand-made
 * tournament. One fills it with values that are hard to carry in text and compares every number
 * after the round trip. The other alters the written line one spot at a time and looks for the
 * matching words in the error.
 */
#include "app/MatchRecord.h"
#include "app/TournamentFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using Zindar::App::MatchRecord;

namespace {

// Stricter than ==, which takes 0.0 and -0.0 for equal.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Changes the first occurrence only. If `from` is absent the expectation fails, so a change in the
// written format is reported here and not mistaken for a reader that accepts bad lines.
std::string Replaced(std::string line, const std::string &from, const std::string &to) {
    const std::size_t at = line.find(from);
    EXPECT_NE(at, std::string::npos) << from << " in " << line;
    return at == std::string::npos ? line : line.replace(at, from.size(), to);
}

} // namespace

TEST(MatchRecord, ALineReadsBackBitForBit) {
    MatchRecord record = Zindar::Testing::HandMadeTournament()[0];
    // The largest 64-bit value. A double holds whole numbers exactly only up to 2^53, so a seed
    // passed through one would come back changed.
    record.seed = 18446744073709551615ull;
    record.playSeconds = 7201.0 / 60.0;
    // This sum is 0.30000000000000004, not 0.3, and needs all 17 significant digits to read back
    // the same.
    record.kills[0].seconds = 0.1 + 0.2;
    record.damage[1] = 1.0 / 3.0;
    record.participants[2].damageDealt = 1e-300;
    record.participants[1].coins = 999999999; // the most a balance holds
    const std::string line = record.ToJsonLine();
    EXPECT_EQ(line.find('\n'), std::string::npos);

    MatchRecord back;
    std::string error;
    ASSERT_TRUE(MatchRecord::FromJsonLine(line, back, error)) << error;
    EXPECT_EQ(back.match, record.match);
    EXPECT_EQ(back.seed, record.seed);
    EXPECT_TRUE(SameBits(back.playSeconds, record.playSeconds));
    // The sizes must agree before the loop indexes both lists.
    ASSERT_EQ(back.kills.size(), record.kills.size());
    for (std::size_t i = 0; i < back.kills.size(); ++i) {
        EXPECT_TRUE(SameBits(back.kills[i].seconds, record.kills[i].seconds)) << "kill " << i;
        EXPECT_EQ(back.kills[i].killer, record.kills[i].killer);
        EXPECT_EQ(back.kills[i].victim, record.kills[i].victim);
        EXPECT_EQ(back.kills[i].source, record.kills[i].source);
    }
    for (std::size_t i = 0; i < record.damage.size(); ++i)
        EXPECT_TRUE(SameBits(back.damage[i], record.damage[i])) << "source " << i;
    EXPECT_EQ(back.pickups, record.pickups);
    ASSERT_EQ(back.participants.size(), record.participants.size());
    for (std::size_t i = 0; i < back.participants.size(); ++i) {
        EXPECT_EQ(back.participants[i].car, record.participants[i].car);
        EXPECT_EQ(back.participants[i].rank, record.participants[i].rank);
        EXPECT_EQ(back.participants[i].deaths, record.participants[i].deaths);
        EXPECT_EQ(back.participants[i].coins, record.participants[i].coins);
        EXPECT_TRUE(SameBits(back.participants[i].damageDealt, record.participants[i].damageDealt));
    }
}

TEST(MatchRecord, LinesThatAreNotWholeRecordsAreRefusedWithTheReason) {
    const std::string good = Zindar::Testing::HandMadeTournament()[0].ToJsonLine();
    // Apart from the first three, each case spoils one thing in a good line. Dropping 150.0 from
    // the damage leaves 4 values of 5; a participant's row reads id, car, rank, kills, deaths,
    // damage, coins, so [0,0,4,...] asks for rank 4.
    const struct {
        std::string line;
        const char *reason;
    } cases[] = {
        {"garbage", "not a JSON object"},
        {"[1, 2, 3]", "not a JSON object"},
        {good.substr(0, good.size() / 2), "not a JSON object"}, // cut short
        {Replaced(good, "\"match\":1", "\"match\":0"), "'match' is out of range"},
        {Replaced(good, "\"match\":1", "\"match\":\"1\""), "'match' is not a whole number"},
        {Replaced(good, "\"seed\":1001", "\"seed\":-5"), "'seed' is not a whole number"},
        {Replaced(good, "\"kills\":", "\"killz\":"), "'kills' is missing or not a list"},
        {Replaced(good, "[10.0,1,2,0]", "[10.0,3,2,0]"), "a killer is out of range"},
        {Replaced(good, "[10.0,1,2,0]", "[10.0,1,2,9]"), "a kill's source is out of range"},
        {Replaced(good, "[10.0,1,2,0]", "[-10.0,1,2,0]"), "a kill's time is not a finite amount"},
        {Replaced(good, "\"damage\":[150.0,", "\"damage\":["), "'damage' holds 4 values instead of 5"},
        {Replaced(good, "\"pickups\":[2,", "\"pickups\":[-2,"), "a pickup count is out of range"},
        {Replaced(good, "[0,0,3,0,1,0.0,0]", "[1,0,3,0,1,0.0,0]"), "not listed by id"},
        {Replaced(good, "[0,0,3,0,1,0.0,0]", "[0,0,4,0,1,0.0,0]"), "a participant's rank is out of range"},
        {Replaced(good, "[0,0,3,0,1,0.0,0]", "[0,6,3,0,1,0.0,0]"), "a participant's car is out of range"},
        {Replaced(good, "[0,0,3,0,1,0.0,0]", "[0,0,3,0,1,0.0,-5]"), "a participant's coins is out of range"},
        {Replaced(good, "[0,0,3,0,1,0.0,0]", "[0,0,3,0,1,0.0]"),
         "a participant is not [id, car, rank, kills, deaths, damage, coins]"},
    };
    for (const auto &c : cases) {
        // Fresh for each case, so a reason left by the one before cannot satisfy the check.
        MatchRecord record;
        std::string error;
        EXPECT_FALSE(MatchRecord::FromJsonLine(c.line, record, error)) << c.line;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.reason << " for " << c.line << ": " << error;
    }
}
