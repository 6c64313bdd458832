/*
 * Plays whole tournaments through HeadlessRunner::Run and compares their reports as text. The
 * settings come from one small preset, and a run's exit code and both its output streams come back
 * as strings; the tests then vary such things as the jobs, the seed or the chart path. The rule
 * under test is that a report follows from the settings and the seed, not from how the matches
 * were shared out. The match seeds are checked on their own against known values.
 */
#include "app/HeadlessRunner.h"
#include "app/Tournament.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

using Zindar::App::HeadlessRunner;
using Zindar::App::Tournament;

namespace {

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// Six short matches of six: enough fighting to fill every figure a little.
Zindar::Content::MatchSettings SmallTournament(int jobs, bool json = false) {
    Zindar::Content::MatchSettings options;
    options.seed = 12;
    options.tournament = 6;
    options.players = 6;
    options.duration = 30.0f;
    options.jobs = jobs;
    options.json = json;
    return options;
}

Outcome Play(const Zindar::Content::MatchSettings &options) {
    std::ostringstream out;
    std::ostringstream err;
    Outcome outcome;
    outcome.code = HeadlessRunner::Run(options, out, err);
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
}

} // namespace

TEST(Tournament, MatchSeedsAreTheOutputsOfASplitMix64Stream) {
    // the first outputs of SplitMix64 started at 0
    EXPECT_EQ(Tournament::MatchSeed(0, 1), 0xE220A8397B1DCDAFull);
    // Matches count from 1, so match n takes the nth output of the stream.
    EXPECT_EQ(Tournament::MatchSeed(0, 2), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(Tournament::MatchSeed(0, 3), 0x06C45D188009454Full);
    std::set<std::uint64_t> seeds;
    for (std::uint64_t seed : {0ull, 1ull, 18446744073709551615ull})
        for (int match = 1; match <= 100; ++match) seeds.insert(Tournament::MatchSeed(seed, match));
    // Three seeds times 100 matches give 300 values, and the set drops duplicates, so one
    // collision would leave 299. The seeds 0, 1 and the largest 64-bit value are neighbours once
    // arithmetic wraps, where overlapping streams would show.
    EXPECT_EQ(seeds.size(), 300u) << "no two matches of these runs share a seed";
}

TEST(Tournament, ManyJobsGiveTheReportOfOneByteForByte) {
    for (bool json : {false, true}) {
        SCOPED_TRACE(json ? "JSON" : "text");
        const Outcome one = Play(SmallTournament(1, json));
        const Outcome four = Play(SmallTournament(4, json)); // six matches over four: two workers play two
        ASSERT_EQ(one.code, 0) << one.err;
        ASSERT_EQ(four.code, 0) << four.err;
        // Equal bytes mean that neither the order in which workers finish nor the job count may
        // show in the report.
        EXPECT_EQ(one.out, four.out);
        EXPECT_TRUE(one.err.empty()) << one.err;
        if (json) {
            // A report that is not valid JSON makes parse throw, which fails the test.
            const nlohmann::json report = nlohmann::json::parse(one.out);
            EXPECT_EQ(report["tournament"]["matches"], 6);
            EXPECT_EQ(report["tournament"]["players"], 6);
            double damage = 0.0;
            for (const auto &source : report["sources"]) damage += source["damage"].get<double>();
            EXPECT_GT(damage, 0.0) << "the matches had fights to compare";
        }
    }
}

TEST(Tournament, TheSameSeedGivesTheSameReportAndAnotherSeedAnother) {
    Zindar::Content::MatchSettings options = SmallTournament(2);
    const Outcome first = Play(options);
    const Outcome again = Play(options);
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(first.out, again.out);
    options.seed = 13;
    EXPECT_NE(Play(options).out, first.out);
}

TEST(Tournament, TheChartIsWrittenBesideTheReport) {
    Zindar::Testing::ScratchFolder scratch;
    Zindar::Content::MatchSettings options = SmallTournament(3);
    options.tournament = 3;
    options.reportChart = (scratch.path / "balance.svg").string();
    const Outcome run = Play(options);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("Tournament: 3 matches of 6 participants"), std::string::npos) << run.out;
    ASSERT_TRUE(std::filesystem::exists(options.reportChart));
    EXPECT_GT(std::filesystem::file_size(options.reportChart), 1000u);

    // The folder "gone" is never created, so the run has to notice the missing parent before it
    // plays, with code 2 and the reason on the error stream.
    options.reportChart = (scratch.path / "gone" / "balance.svg").string();
    const Outcome refused = Play(options);
    EXPECT_EQ(refused.code, 2);
    EXPECT_TRUE(refused.out.empty()) << "refused before playing";
    EXPECT_NE(refused.err.find("does not exist"), std::string::npos) << refused.err;
}
