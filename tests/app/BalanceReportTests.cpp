/*
 * Checks the figures a balance report draws from match records, and how they come out as JSON and
 * as text. A small hand-made tournament supplies records whose sums can be worked out on paper,
 * and the same numbers are then expected from the accessors, the parsed JSON and whole lines of
 * the text. A second, generated tournament covers the section about the user. The last tests feed
 * bare lists to the median, percentile and histogram functions, whose rounding and edge rules the
 * other figures rest on.
 */
#include "app/BalanceReport.h"
#include "app/TournamentFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

using Zindar::App::BalanceReport;
using Zindar::App::MatchRecord;
using Zindar::Testing::HandMadeReport;
using Zindar::Testing::HandMadeTournament;

namespace {

// Positions in the report's list of car types and in the JSON array alike, so a change in the
// order of the types breaks the lookups below.
constexpr int kAngkot = 0, kBus = 1, kFoodtruck = 2, kSedan = 4;

std::string Text(const BalanceReport &report) {
    std::ostringstream out;
    report.WriteText(out);
    return out.str();
}

nlohmann::json Json(const BalanceReport &report) {
    std::ostringstream out;
    report.WriteJson(out);
    return nlohmann::json::parse(out.str());
}

} // namespace

TEST(BalanceReport, FiguresOfAHandMadeTournament) {
    const BalanceReport report = HandMadeReport();
    EXPECT_EQ(report.Matches(), 4);
    EXPECT_EQ(report.Players(), 3);
    EXPECT_EQ(report.Kills(), 6);
    EXPECT_DOUBLE_EQ(report.PlayMinutes(), 4.0);
    // The four matches last a minute each and have 0, 1, 2 and 3 kills: 6 kills in 4 minutes give
    // 1.5.
    EXPECT_DOUBLE_EQ(report.KillsPerMinute(), 1.5);
    EXPECT_EQ(report.KillsPerMinuteByMatch(), (std::vector<double>{0.0, 1.0, 2.0, 3.0}));

    EXPECT_DOUBLE_EQ(report.FirstKillMedian(), 10.0) << "first kills 5, 10, 40";
    // Three matches have a first kill, so the nearest rank is ceil(0.9 * 3) = 3, the largest
    // value. The match without a kill is left out rather than counted as zero.
    EXPECT_DOUBLE_EQ(report.FirstKillP90(), 40.0);
    EXPECT_EQ(report.MatchesWithoutKill(), 1);

    // The sources add up to the 6 kills above, and the damage on the next line to 600, the total
    // that the shares in the JSON and the text are taken from.
    EXPECT_EQ(report.KillsBySource(), (std::array<long long, 5>{2, 1, 1, 1, 1}));
    EXPECT_EQ(report.DamageBySource(), (std::array<double, 5>{280.0, 100.0, 90.0, 80.0, 50.0}));
    EXPECT_EQ(report.Pickups(), (std::array<long long, 6>{2, 1, 1, 1, 1, 1}));
    EXPECT_EQ(report.MatchesWithSilentParticipant(), 2) << "matches 1 and 3";

    // The participants add up to 12, three in each of four matches. Deaths add up to 6 but kills
    // to 5, so one counted kill is credited to no car type. The last row is a type nobody drove,
    // whose figures must all stay at zero.
    const struct {
        int car;
        int participants;
        long long rankSum, kills, deaths;
        int wins;
    } cars[] = {
        {kAngkot, 4, 7, 2, 2, 2}, // ranks 3 1 1 2
        {kBus, 4, 9, 1, 2, 1},    // ranks 1 2 3 3
        {kSedan, 4, 8, 2, 2, 1},  // ranks 2 3 2 1
        {kFoodtruck, 0, 0, 0, 0, 0},
    };
    for (const auto &c : cars) {
        const BalanceReport::CarType &type = report.CarTypes()[c.car];
        SCOPED_TRACE(MatchRecord::CarName(c.car));
        EXPECT_EQ(type.participants, c.participants);
        EXPECT_EQ(type.rankSum, c.rankSum);
        EXPECT_EQ(type.kills, c.kills);
        EXPECT_EQ(type.deaths, c.deaths);
        EXPECT_EQ(type.wins, c.wins);
    }
}

TEST(BalanceReport, TheJsonHoldsTheFiguresWithFixedDecimals) {
    const nlohmann::json json = Json(HandMadeReport());
    EXPECT_EQ(json["tournament"]["seed"], 77);
    EXPECT_EQ(json["tournament"]["matches"], 4);
    EXPECT_EQ(json["killsPerMinute"]["overall"], 1.5);
    EXPECT_EQ(json["killsPerMinute"]["kills"], 6);
    // Four sorted values: the median is (1 + 2) / 2, and the 90th percentile has rank ceil(3.6) =
    // 4, the highest match.
    EXPECT_EQ(json["killsPerMinute"]["perMatch"]["median"], 1.5);
    EXPECT_EQ(json["killsPerMinute"]["perMatch"]["p90"], 3.0);
    EXPECT_EQ(json["firstKill"]["medianSeconds"], 10.0);
    EXPECT_EQ(json["firstKill"]["p90Seconds"], 40.0);
    EXPECT_EQ(json["firstKill"]["matchesWithoutKill"], 1);

    const nlohmann::json &ram = json["sources"][0];
    EXPECT_EQ(ram["source"], "ram");
    EXPECT_EQ(ram["kills"], 2);
    // Comparing a double for equality works here because the report writes the share already
    // rounded: 0.33333 becomes 0.3333, and parsing that text gives the same double as the literal.
    EXPECT_EQ(ram["killShare"], 0.3333) << "2 of 6, four decimals";
    EXPECT_EQ(ram["damageShare"], 0.4667) << "280 of 600";
    EXPECT_EQ(json["sources"][4]["source"], "hazards");
    EXPECT_EQ(json["sources"][4]["kills"], 1);

    EXPECT_EQ(json["pickups"][0]["kind"], "armor");
    EXPECT_EQ(json["pickups"][0]["taken"], 2);
    // 2 of the 7 pickups taken.
    EXPECT_EQ(json["pickups"][0]["share"], 0.2857);

    const nlohmann::json &angkot = json["carTypes"][kAngkot];
    EXPECT_EQ(angkot["car"], "Angkot");
    // Rank sum 7 over 4 participants; the next two are 2 kills and 2 wins over the same 4.
    EXPECT_EQ(angkot["meanRank"], 1.75);
    EXPECT_EQ(angkot["meanKills"], 0.5);
    EXPECT_EQ(angkot["winShare"], 0.5);
    // A mean over no participants has no value and is written as null, while the share of wins is
    // a plain zero.
    EXPECT_TRUE(json["carTypes"][kFoodtruck]["meanRank"].is_null()) << "nobody drove it";
    EXPECT_EQ(json["carTypes"][kFoodtruck]["winShare"], 0.0);
    EXPECT_EQ(json["matchesWithParticipantWithoutDamage"], 2);
}

TEST(BalanceReport, TheTextShowsTheSameFigures) {
    const std::string text = Text(HandMadeReport());
    // The lines are compared with their padding and line end, so a changed column width fails here
    // as well as a changed number.
    for (const char *line : {
             "Tournament: 4 matches of 3 participants, 60.0 s each, seed 77\n",
             "Kills per minute: 1.500 (6 kills in 4.00 minutes of play)\n",
             "Per match: lowest 0.000, median 1.500, 90th percentile 3.000, highest 3.000\n",
             "Time to the first kill: median 10.00 s, 90th percentile 40.00 s; 1 of 4 matches without a "
             "kill\n",
             "ram                  2   33.3%         280.0   46.7%\n",
             "all                  6  100.0%         600.0  100.0%\n",
             "armor                2   28.6%\n",
             "Angkot            4       1.75        0.50         0.50       2      50.0%\n",
             "Foodtruck         0          -           -            -       0       0.0%\n",
             "Matches in which some participant dealt no damage: 2 of 4\n",
         })
        EXPECT_NE(text.find(line), std::string::npos) << "missing: " << line << "in\n" << text;
}

// Ten matches of four whose user (participant 0) earned and placed as the
// table says; the others only fill the places.
std::vector<MatchRecord> UserTournament() {
    const struct {
        int coins, kills, rank;
    } user[] = {{0, 0, 4}, {10, 1, 4}, {125, 1, 1}, {20, 2, 4}, {45, 2, 3},
                {0, 0, 4}, {30, 3, 4}, {90, 4, 2},  {40, 4, 4}, {10, 1, 4}};
    std::vector<MatchRecord> records;
    for (int m = 0; m < 10; ++m) {
        MatchRecord r;
        r.match = m + 1;
        r.matchSeconds = r.playSeconds = 300.0;
        // With the user in place 2, participants 1, 2 and 3 get places 1, 3 and 4; with the user
        // in place 4 they get 1, 2 and 3. Each place is thus taken once per match.
        for (int id = 0; id < 4; ++id) {
            MatchRecord::Participant p;
            p.id = id;
            p.car = kBus;
            // the others take the places the user left, in order
            p.rank = id == 0 ? user[m].rank : id + (id >= user[m].rank ? 1 : 0);
            if (id == 0) {
                p.kills = user[m].kills;
                p.coins = user[m].coins;
            }
            r.participants.push_back(p);
        }
        records.push_back(r);
    }
    return records;
}

TEST(BalanceReport, TheUsersSectionHoldsItsCoinsKillsAndTopThreeShareWithHowItWasPlayed) {
    BalanceReport report(5);
    report.SetPlayedWith("easy", "newcomer");
    for (const MatchRecord &record : UserTournament()) report.Add(record);
    // Called after the last record is added and before the figures are read.
    report.Finish();
    // coins sorted: 0 0 10 10 20 30 40 45 90 125
    EXPECT_DOUBLE_EQ(report.UserCoinsMedian(), 25.0) << "the mean of the middle two";
    EXPECT_DOUBLE_EQ(report.UserCoinsP10(), 0.0) << "rank ceil(1.0) = 1";
    EXPECT_DOUBLE_EQ(report.UserCoinsP90(), 90.0) << "rank ceil(9.0) = 9";
    // The kills add up to 18 over ten matches. Sorted they are 0 0 1 1 1 2 2 3 4 4, which gives
    // the median of 1.5 checked in the JSON below.
    EXPECT_DOUBLE_EQ(report.UserKillsMean(), 1.8);
    EXPECT_EQ(report.UserTopThree(), 3) << "first, second and third once each";

    const nlohmann::json user = Json(report)["user"];
    EXPECT_EQ(user["difficulty"], "easy");
    EXPECT_EQ(user["userModel"], "newcomer");
    EXPECT_EQ(user["coinsPerMatch"]["median"], 25.0);
    EXPECT_EQ(user["coinsPerMatch"]["p10"], 0.0);
    EXPECT_EQ(user["coinsPerMatch"]["p90"], 90.0);
    EXPECT_EQ(user["killsPerMatch"]["mean"], 1.8);
    EXPECT_EQ(user["killsPerMatch"]["median"], 1.5);
    EXPECT_EQ(user["topThree"]["matches"], 3);
    EXPECT_EQ(user["topThree"]["share"], 0.3);

    const std::string text = Text(report);
    for (const char *line : {"The user (participant 0), bots on easy, driven by newcomer:\n",
                             "  coins per match: median 25.0, 10th percentile 0.0, 90th percentile 90.0\n",
                             "  kills per match: mean 1.80, median 1.5\n", "  top three: 3 of 10 matches (30.0%)\n"})
        EXPECT_NE(text.find(line), std::string::npos) << "missing: " << line << "in\n" << text;
}

TEST(BalanceReport, WithoutASettingTheUserPlayedNormalBotsWithTheBotsDriving) {
    // Nothing is added and Finish is not called, so this also checks that an empty report can be
    // written at all and that its medians come out as zero.
    BalanceReport report;
    EXPECT_EQ(Json(report)["user"]["difficulty"], "normal");
    EXPECT_EQ(Json(report)["user"]["userModel"], "bot");
    EXPECT_EQ(Json(report)["user"]["coinsPerMatch"]["median"], 0.0) << "no matches, no coins";
}

TEST(BalanceReport, ATournamentWithoutKillsReportsNoFirstKill) {
    BalanceReport report;
    // The second match of the hand-made tournament is the one without a kill.
    MatchRecord quiet = HandMadeTournament()[1];
    report.Add(quiet);
    report.Finish();
    EXPECT_FALSE(report.HasFirstKills());
    EXPECT_EQ(report.MatchesWithoutKill(), 1);
    EXPECT_TRUE(Json(report)["firstKill"]["medianSeconds"].is_null());
    EXPECT_NE(Text(report).find("no match had a kill; 1 of 1 matches without a kill"), std::string::npos);
    ASSERT_EQ(report.Histogram().size(), 1u) << "all at zero: one bin";
    EXPECT_EQ(report.Histogram()[0].matches, 1);
}

TEST(BalanceReport, MedianAndNearestRankPercentile) {
    const struct {
        // Written in ascending order, since both functions pick values by their position in the
        // list.
        std::vector<double> sorted;
        double median, p90;
    } cases[] = {
        {{5.0}, 5.0, 5.0},
        {{1.0, 2.0}, 1.5, 2.0},                           // even: the middle two's mean
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5.5, 9.0},      // 9 of 10 at or below
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 6.0, 10.0}, // rank ceil(9.9) = 10
        {{0.5, 0.5, 0.5, 100.0}, 0.5, 100.0},             // rank ceil(3.6) = 4
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(BalanceReport::Median(c.sorted), c.median) << c.sorted.size() << " values";
        // Nearest rank takes the value at position ceil(0.9 * n), counted from 1, and does not
        // interpolate: the result is a value from the list.
        EXPECT_DOUBLE_EQ(BalanceReport::Percentile(c.sorted, 0.9), c.p90) << c.sorted.size() << " values";
    }
}

TEST(BalanceReport, HistogramBinsAreRoundAndTheLastHoldsTheTop) {
    const struct {
        // A value on an edge belongs to the bin it opens, except at the very top. With width 2,
        // the single value 12 would open a seventh bin; instead the sixth, from 10 to 12, includes
        // its upper edge. A list of zeros still gets one bin.
        std::vector<double> sorted;
        double width;
        std::vector<int> matches;
    } cases[] = {
        {{0.0, 1.0, 2.0, 3.0}, 0.5, {1, 0, 1, 0, 1, 1}}, // 1.0 opens a bin; 3.0 closes the last
        {{0.2, 0.7, 9.9}, 1.0, {2, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {{12.0}, 2.0, {0, 0, 0, 0, 0, 1}},
        {{0.0, 0.0}, 1.0, {2}},
    };
    for (const auto &c : cases) {
        const std::vector<BalanceReport::Bin> bins = BalanceReport::Bins(c.sorted);
        // The size must match before the loop, which indexes the expected counts by bin.
        ASSERT_EQ(bins.size(), c.matches.size()) << "top " << c.sorted.back();
        for (std::size_t i = 0; i < bins.size(); ++i) {
            // A small tolerance, because edges reached by repeated steps or by multiplying need
            // not agree to the last bit.
            EXPECT_NEAR(bins[i].from, c.width * static_cast<double>(i), 1e-12);
            EXPECT_NEAR(bins[i].to - bins[i].from, c.width, 1e-12);
            EXPECT_EQ(bins[i].matches, c.matches[i]) << "bin " << i << ", top " << c.sorted.back();
        }
    }
}
