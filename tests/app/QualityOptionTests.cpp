/*
 * Checks which command lines may carry a quality level and what a refused one reports. Parse turns
 * a list of words into the argument array that ParseCommandLine expects and gathers its answer,
 * exit code, error text and request in one value. Accepted lines are judged by the level in the
 * request, refused ones by the exit code and the error text.
 */
#include "app/CommandLine.h"
#include "app/ScreenState.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using Zindar::App::CommandLineRequest;

namespace {

struct Parsed {
    // This and the exit code start at values no test expects after a parse, so a parser that
    // leaves them alone is noticed.
    bool goOn = false;
    int exitCode = -1;
    std::string err;
    CommandLineRequest request;
};

Parsed Parse(const std::vector<std::string> &args) {
    std::vector<const char *> argv = {"zindar"};
    // The pointers borrow the strings in args, which outlive the call to the parser.
    for (const std::string &arg : args) argv.push_back(arg.c_str());
    Parsed parsed;
    std::ostringstream out, err;
    parsed.goOn = Zindar::App::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), parsed.request,
                                                parsed.exitCode, out, err);
    parsed.err = err.str();
    return parsed;
}

} // namespace

TEST(QualityOption, ShotsAndBenchmarksTakeALevelFromZeroToThree) {
    for (int level = 0; level <= 3; ++level) {
        const std::string text = std::to_string(level);
        const Parsed bench = Parse({"--bench-frames", "10", "--quality", text});
        ASSERT_TRUE(bench.goOn) << bench.err;
        EXPECT_EQ(bench.request.window.quality, level);
        const Parsed shot = Parse({"--screenshot", "/tmp/zindar-quality.png", "--quality", text});
        ASSERT_TRUE(shot.goOn) << shot.err;
        EXPECT_EQ(shot.request.window.quality, level);
    }
    const Parsed saved = Parse({"--bench-frames", "10"});
    ASSERT_TRUE(saved.goOn);
    // -1 lies outside the range 0 to 3, so it cannot be confused with a level that was asked for.
    EXPECT_EQ(saved.request.window.quality, -1) << "without the option: the saved level";
}

TEST(QualityOption, AnythingElseStopsWithExitCodeTwoNamingTheOption) {
    // The first two miss the range by one on either side, then come values that are not whole
    // numbers and one left out. The last two carry a valid level, so it is the mode that gets them
    // refused.
    const std::vector<std::vector<std::string>> refused = {
        {"--bench-frames", "10", "--quality", "4"},
        {"--bench-frames", "10", "--quality", "-1"},
        {"--bench-frames", "10", "--quality", "1.5"},
        {"--bench-frames", "10", "--quality", "high"},
        {"--bench-frames", "10", "--quality", ""},
        {"--bench-frames", "10", "--quality"},
        {"--quality", "1"}, // the game itself plays at its saved level
        {"--headless", "--quality", "1"},
    };
    for (const std::vector<std::string> &args : refused) {
        const Parsed parsed = Parse(args);
        const std::string line = args.back();
        EXPECT_FALSE(parsed.goOn) << line;
        EXPECT_EQ(parsed.exitCode, 2) << line;
        EXPECT_NE(parsed.err.find("--quality"), std::string::npos) << line << ": " << parsed.err;
    }
}
