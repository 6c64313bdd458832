/*
 * Checks what the game makes of its arguments: which values it takes, which it refuses and with
 * what message, and what a run prints and leaves on disk. Some tests call only the parser and
 * inspect the request it fills, which keeps huge values and window options cheap. The others run
 * the whole command line inside the test process through Play, which captures the exit code and
 * both output streams. Exit code 2 stands for refused arguments and 1 for game content that cannot
 * be used. Tests that depend on the default data folder set the environment for their own
 * duration.
 */
#include "app/CommandLine.h"
#include "app/ContentCheck.h"
#include "content/ContentDirectory.h"
#include "content/DifficultyTuning.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using Zindar::App::CommandLineRequest;
using Zindar::App::ScreenState;
using Zindar::Content::ContentDirectory;
namespace fs = std::filesystem;

namespace {

// What one run leaves behind. The code starts at -1, which no test expects, so a result that was
// not filled in cannot pass for a success.
struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// Puts the program name in front, as a real argv has it. The pointers lead into the strings of
// `args`, so the caller must keep that vector alive and unchanged while the result is used;
// passing a temporary would leave them dangling. There is no closing null pointer, so the count
// has to be passed along.
std::vector<const char *> Argv(const std::vector<std::string> &args) {
    std::vector<const char *> argv = {"zindar"};
    for (const std::string &arg : args) argv.push_back(arg.c_str());
    return argv;
}

// Runs the complete command line in this process, matches included. Arguments that are accepted by
// mistake are therefore really played, which is why most callers wrap theirs in Short.
Outcome Play(const std::vector<std::string> &args) {
    const std::vector<const char *> argv = Argv(args);
    std::ostringstream out;
    std::ostringstream err;
    Outcome outcome;
    outcome.code = Zindar::App::RunCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
}

// The arguments of a run without a window.
std::vector<std::string> Headless(std::vector<std::string> args) {
    args.insert(args.begin(), "--headless");
    return args;
}

// The arguments of a headless two-second match of two unless they choose
// otherwise, so a value wrongly accepted costs little to play.
std::vector<std::string> Short(std::vector<std::string> args) {
    // Looks for the option as a word of its own. The form "--players=" is not found, so the
    // default pair is added as well; that does no harm, because the caller's words come later.
    auto has = [&args](const char *name) { return std::find(args.begin(), args.end(), name) != args.end(); };
    std::vector<std::string> all = {"--headless"};
    if (!has("--players")) all.insert(all.end(), {"--players", "2"});
    if (!has("--duration")) all.insert(all.end(), {"--duration", "2"});
    // The caller's words go last for two reasons. When an option appears twice the later one wins,
    // and a case that ends in an option without its value, such as "--seed", must still have
    // nothing after it.
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

// Sets an environment variable for one test and puts it back afterwards.
class ScopedEnv {
public:
    // A null value removes the variable. The old value is copied before the change because setenv
    // and unsetenv may invalidate the pointer that getenv returned.
    ScopedEnv(const char *name, const char *value) : _name(name) {
        if (const char *old = std::getenv(name)) _old = old;
        _had = std::getenv(name) != nullptr;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Runs on an early return from a failed ASSERT too. When two objects in one test set the same
    // variable, they are destroyed in reverse order, so the inner one restores the outer one's
    // value first and the outer one then restores the original.
    ~ScopedEnv() {
        if (_had)
            setenv(_name.c_str(), _old.c_str(), 1);
        else
            unsetenv(_name.c_str());
    }

private:
    std::string _name;
    std::string _old;
    // Tells a variable that was unset from one that was set to an empty string; _old is empty in
    // both cases.
    bool _had = false;
};

} // namespace

TEST(CommandLine, BadOptionValuesAreRefusedWithExitCodeTwo) {
    const std::vector<std::vector<const char *>> cases = {
        {"zindar", "--headless", "--seed", "abc"},   // not a number
        {"zindar", "--headless", "--matches", "0"},  // out of range
        {"zindar", "--headless", "--players", "-3"}, //
        {"zindar", "--headless", "--duration", "x"}, //
        {"zindar", "--unknown"},                     // no such option
    };
    // The array is handed over as it stands, program name included, without the helpers' defaults.
    // Besides the code, this checks that errors go to the error stream and that standard output
    // stays empty for whoever reads it.
    for (const auto &args : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(Zindar::App::RunCommandLine(static_cast<int>(args.size()), args.data(), out, err), 2) << args.back();
        EXPECT_FALSE(err.str().empty()) << "a clear error for " << args.back();
        EXPECT_TRUE(out.str().empty());
    }
}

TEST(CommandLine, EachBadValueGetsAMessageNamingTheOptionAndTheFault) {
    // Each row is run through Short, and `message` is a part that must occur in the error text.
    // Rows come in pairs around a limit where there is one: 18446744073709551616 is one more than
    // a 64-bit seed can hold, and 1001 players is one too many. A number too large for its type,
    // such as 1e400, must be reported as out of range and not as something other than a number.
    const struct {
        std::vector<std::string> args;
        const char *message;
    } cases[] = {
        {{"--duration", "nan"}, "--duration: 'nan' is not a number (expected seconds from 0.1 to 36000)"},
        {{"--duration", "inf"}, "--duration: 'inf' is out of range (expected seconds from 0.1 to 36000)"},
        {{"--duration", "-inf"}, "--duration: '-inf' is out of range"},
        {{"--duration", "0.09"}, "--duration: '0.09' is out of range"},
        {{"--duration", "36000.5"}, "--duration: '36000.5' is out of range"},
        {{"--duration", "2s"}, "--duration: '2s' is not a number"},
        {{"--duration", "1e400"}, "--duration: '1e400' is out of range"},
        {{"--seed", "-1"}, "--seed: '-1' is out of range (expected a whole number from 0 to 18446744073709551615)"},
        {{"--seed", "18446744073709551616"}, "--seed: '18446744073709551616' is out of range"},
        {{"--seed", ""}, "--seed: the value is empty"},
        {{"--seed", "1.5"}, "--seed: '1.5' is not a whole number"},
        {{"--seed", "12abc"}, "--seed: '12abc' is not a number"},
        {{"--seed", " 7"}, "--seed: ' 7' is not a number"},
        {{"--players", "abc"}, "--players: 'abc' is not a number (expected a whole number from 1 to 1000)"},
        {{"--players", "0"}, "--players: '0' is out of range"},
        {{"--players", "1001"}, "--players: '1001' is out of range"},
        {{"--players", "99999999999999999999"}, "--players: '99999999999999999999' is out of range"},
        {{"--matches", "abc"}, "--matches: 'abc' is not a number (expected a whole number from 1 to 100000)"},
        {{"--matches", "100001"}, "--matches: '100001' is out of range"},
        {{"--seed", "--json"}, "--seed needs a value, but the next word is the option '--json'"},
        {{"--nickname", "--json"}, "--nickname needs a value, but the next word is the option '--json'"},
        {{"--json", "--seed"}, "--seed needs a value"},
        {{"--nickname", ""}, "--nickname: the nickname is empty"},
        {{"--nickname", " \t "}, "--nickname: the nickname is blank"},
        {{"--data-dir", ""}, "--data-dir: the folder name is empty"},
        {{"--content-dir", ""}, "--content-dir: the folder name is empty"},
        {{"--unknown"}, "unknown option '--unknown'"},
        {{"extra"}, "unexpected argument 'extra'"},
        {{"--seed", "\x1B[2J"}, "--seed: ' [2J' is not a number"},
        {{"--tournament", "0"}, "--tournament: '0' is out of range (expected a whole number from 1 to 100000)"},
        {{"--tournament", "100001"}, "--tournament: '100001' is out of range"},
        {{"--tournament", "2", "--jobs", "0"}, "--jobs: '0' is out of range (expected a whole number from 1 to 256)"},
        {{"--tournament", "2", "--jobs", "257"}, "--jobs: '257' is out of range"},
        {{"--tournament", "2", "--matches", "3"}, "--matches and --tournament do not go together"},
        {{"--jobs", "2"}, "--jobs spreads a tournament's matches; it needs --tournament N"},
        {{"--report-chart", "chart.svg"}, "--report-chart draws a tournament's report; it needs --tournament N"},
        {{"--tournament", "2", "--report-chart", "/nonexistent-zindar-folder/chart.svg"},
         "--report-chart: cannot write '/nonexistent-zindar-folder/chart.svg': the folder "
         "/nonexistent-zindar-folder does not exist"},
        {{"--tournament", "--jobs"}, "--tournament needs a value, but the next word is the option '--jobs'"},
        // "--opt=" is an empty value, never the next word
        {{"--nickname=", "--json"}, "--nickname: the nickname is empty"},
        {{"--data-dir=", "--json"}, "--data-dir: the folder name is empty"},
        {{"--seed=", "--duration", "0.1"}, "--seed: the value is empty (expected a whole number"},
        {{"--players=", "--seed", "1"}, "--players: the value is empty"},
        {{"--duration="}, "--duration: the value is empty"},
        {{"--content-dir=", "--json"}, "--content-dir: the folder name is empty"},
        {{"--cloud-dir=", "--json"}, "--cloud-dir: the folder name is empty"},
        {{"--tournament", "2", "--jobs=", "--json"}, "--jobs: the value is empty"},
        {{"--tournament=", "--json"}, "--tournament: the value is empty"},
        {{"--tournament", "2", "--report-chart=", "--json"}, "--report-chart: cannot write '': the file name is empty"},
        {{"--json="}, "--json is a switch and takes no value (got '')"},
        {{"--autopilot=false"}, "--autopilot is a switch and takes no value (got 'false')"},
        {{"--headless=1"}, "--headless is a switch and takes no value"},
        {{"--help=x"}, "--help is a switch and takes no value"},
        // an unknown option is refused beside --help or --version too
        {{"--version", "--bogus"}, "unknown option '--bogus'"},
        {{"--help", "--bogus"}, "unknown option '--bogus'"},
        {{"--bogus", "--version"}, "unknown option '--bogus'"},
        {{"--version", "stray"}, "unexpected argument 'stray'"},
        {{"-hx"}, "unknown option '-hx'"},
        {{"-h=x"}, "-h is a switch and takes no value (got 'x')"},
        {{"--", "--help"}, "unexpected argument '--help' (the game takes options only)"},
        {{"--seed=" + std::string(1000, '9')}, "is out of range"}, // echoed cut short
        // a chart that cannot be written is refused before any match, also for root (a real write is tried)
        {{"--tournament", "2", "--report-chart", "/proc/chart.svg"},
         "--report-chart: cannot write '/proc/chart.svg': no file can be made in the folder /proc"},
        {{"--tournament", "2", "--report-chart", "/tmp/" + std::string(300, 'c') + ".svg"}, "File name too long"},
        {{"--tournament", "2", "--report-chart", "/tmp"}, "/tmp is a folder; name a file in it"},
    };
    fs::remove_all("--json"); // so a run that makes it is seen, not one before
    for (const auto &c : cases) {
        const Outcome run = Play(Short(c.args));
        // Labels a failure with the first and last word of the case, which is enough to find its
        // row.
        const std::string what = c.args.front() + (c.args.size() > 1 ? " '" + c.args.back() + "'" : "");
        EXPECT_EQ(run.code, 2) << what;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the text begins with the prefix.
        EXPECT_EQ(run.err.rfind("zindar: ", 0), 0u) << what << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << what << ": " << run.err;
        EXPECT_NE(run.err.find("Run with --help"), std::string::npos) << what;
        // The case with an escape sequence in the seed expects a space where the escape character
        // stood; a raw one would be obeyed by the terminal that shows the message.
        EXPECT_EQ(run.err.find('\x1B'), std::string::npos) << "the value is echoed cleaned: " << what;
        EXPECT_TRUE(run.out.empty()) << what;
    }
    EXPECT_FALSE(fs::exists("--json")) << "no folder is made from the word after an empty --data-dir=";
}

TEST(CommandLine, ValuesAtTheAdvertisedEdgesAreAccepted) {
    // These rows are parsed and not played, so 100000 matches or ten hours cost nothing. The
    // duration is compared with float literals: 0.1 has no exact binary form, and the float
    // nearest to it differs from the double 0.1. The odd nickname counts 500 letters, 5 bytes of
    // escape sequence and one stray byte, 506 in all.
    const struct {
        std::vector<std::string> args;
        // A plain function pointer, which the lambdas convert to because they capture nothing.
        // Null marks a row that must be refused.
        bool (*holds)(const CommandLineRequest &);
        const char *meaning;
    } cases[] = {
        {{"--matches", "100000"},
         [](const CommandLineRequest &r) { return r.settings.matches == 100000; },
         "most matches"},
        {{"--matches", "1"}, [](const CommandLineRequest &r) { return r.settings.matches == 1; }, "fewest matches"},
        {{"--players", "1000"}, [](const CommandLineRequest &r) { return r.settings.players == 1000; }, "most players"},
        {{"--players", "1"}, [](const CommandLineRequest &r) { return r.settings.players == 1; }, "the user alone"},
        {{"--duration", "36000"},
         [](const CommandLineRequest &r) { return r.settings.duration == 36000.0f; },
         "ten hours"},
        {{"--duration", "0.1"}, [](const CommandLineRequest &r) { return r.settings.duration == 0.1f; }, "shortest"},
        {{"--duration", "1e2"}, [](const CommandLineRequest &r) { return r.settings.duration == 100.0f; }, "exponent"},
        {{"--seed", "18446744073709551615"},
         [](const CommandLineRequest &r) { return r.settings.seed == std::numeric_limits<std::uint64_t>::max(); },
         "largest seed"},
        {{"--seed", "-0"}, [](const CommandLineRequest &r) { return r.settings.seed == 0; }, "minus zero is zero"},
        {{"--seed", "1", "--seed", "2"}, [](const CommandLineRequest &r) { return r.settings.seed == 2; }, "last wins"},
        {{"--no-autopilot"}, [](const CommandLineRequest &r) { return !r.settings.autopilot; }, "autopilot off"},
        {{"--players=7"}, [](const CommandLineRequest &r) { return r.settings.players == 7; }, "name=value"},
        {{"--seed=1", "--json"},
         [](const CommandLineRequest &r) { return r.settings.seed == 1 && r.settings.json; },
         "name=value, then a switch"},
        {{"--nickname", "=x"},
         [](const CommandLineRequest &r) { return r.settings.nickname == "=x"; },
         "a value starting with ="},
        {{"--nickname=--json"},
         [](const CommandLineRequest &r) { return r.settings.nickname == "--json"; },
         "a dashed name given with ="},
        {{"--nickname", std::string(500, 'n') + "\x1B[31m\xFF"},
         [](const CommandLineRequest &r) { return r.settings.nickname.size() == 506; },
         "long and odd names are kept"},
        {{"--players", "-0003"}, nullptr, "a negative count is refused, not wrapped"},
        {{"--tournament", "100000", "--jobs", "256"},
         [](const CommandLineRequest &r) { return r.settings.tournament == 100000 && r.settings.jobs == 256; },
         "the largest tournament over the most jobs"},
        {{"--tournament", "1", "--jobs", "1"},
         [](const CommandLineRequest &r) { return r.settings.tournament == 1 && r.settings.jobs == 1; },
         "the smallest tournament"},
        {{"--tournament", "3"},
         [](const CommandLineRequest &r) { return r.settings.jobs == 0 && r.settings.reportChart.empty(); },
         "jobs left to the cores"},
    };
    for (const auto &c : cases) {
        // Kept in a variable of its own because argv points into its strings.
        const std::vector<std::string> args = Headless(c.args);
        const std::vector<const char *> argv = Argv(args);
        CommandLineRequest request;
        int exitCode = -1;
        std::ostringstream out;
        std::ostringstream err;
        // True means that the request is filled and the run may go on; false means that the
        // program should end with exitCode.
        const bool goOn =
            Zindar::App::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), request, exitCode, out, err);
        // The row that expects a refusal ends here, since its null pointer must not be called
        // below.
        if (!c.holds) {
            EXPECT_FALSE(goOn) << c.meaning;
            EXPECT_EQ(exitCode, 2) << c.meaning;
            continue;
        }
        // A failure here leaves the whole test, so later rows go unchecked until it is mended.
        ASSERT_TRUE(goOn) << c.meaning << ": " << err.str();
        EXPECT_TRUE(c.holds(request)) << c.meaning;
        EXPECT_TRUE(err.str().empty()) << c.meaning;
    }
}

TEST(CommandLine, WindowOptionsAreReadStrictlyAndKeptApartFromHeadlessOnes) {
    using Zindar::App::CommandLineRequest;
    using Holds = bool (*)(const CommandLineRequest &);
    // The arguments are parsed without --headless, so a row is a window run unless it asks
    // otherwise. Refusals go both ways: options for matches without a window are turned down here,
    // and window options are turned down beside --headless. Some limits depend on other values:
    // insets of 640 on the left and on the right use up the whole default width of 1280.
    const struct {
        std::vector<std::string> args;
        Holds holds;         // null: refused with exit code 2
        // In an accepted row this is just the label shown on failure.
        const char *message; // part of the refusal
    } cases[] = {
        {{},
         [](const CommandLineRequest &r) {
             // An empty command line opens the window with the autopilot off, whereas a headless
             // run has it on by default.
             return !r.headless && r.window.width == 1280 && r.window.height == 720 && !r.settings.autopilot &&
                    !r.window.fullscreen && r.window.screenshot.empty() && r.window.benchFrames == 0;
         },
         "a person drives in a 1280x720 window"},
        {{"--size", "320x200"}, [](const CommandLineRequest &r) { return r.window.width == 320; }, "smallest"},
        {{"--size", "7680x4320"}, [](const CommandLineRequest &r) { return r.window.height == 4320; }, "largest"},
        {{"--fullscreen", "--autopilot"},
         [](const CommandLineRequest &r) { return r.window.fullscreen && r.settings.autopilot; },
         "watching"},
        {{"--screenshot", "shot.png", "--at", "30"},
         [](const CommandLineRequest &r) {
             return r.window.screenshot == "shot.png" && r.window.screenshotAt == 30.0f && r.settings.autopilot;
         },
         "a shot is always an autopilot match"},
        {{"--screenshot", "shot.png"},
         [](const CommandLineRequest &r) { return r.window.screenshotAt == 1.0f; },
         "at one second unless told"},
        {{"--screenshot", "shot.png", "--state", "respawn"},
         [](const CommandLineRequest &r) {
             // The moment has a default of one second, so its value alone cannot show whether --at
             // was used. The separate flag does, and here it must stay false while the one for the
             // state is true.
             return r.window.screenshotState == ScreenState::Respawn && r.window.screenshotStateGiven &&
                    !r.window.screenshotAtGiven;
         },
         "a state without a moment: the first that shows it"},
        {{"--screenshot", "shot.png", "--state", "pause", "--at", "12"},
         [](const CommandLineRequest &r) {
             return r.window.screenshotState == ScreenState::Pause && r.window.screenshotAtGiven &&
                    r.window.screenshotAt == 12.0f;
         },
         "a state at a moment"},
        {{"--state", "pause"}, nullptr, "--state is what a screenshot shows; it needs --screenshot FILE.png"},
        {{"--screenshot", "a.png", "--state", "Pause"},
         nullptr,
         "--state: 'Pause' is not one of count-in, match, respawn, pause, nickname, main-menu, car-shop, buy-confirm, "
         "standings"},
        {{"--screenshot", "a.png", "--state", ""}, nullptr, "--state: '' is not one of count-in"},
        {{"--headless", "--state", "match"}, nullptr, "--state needs the window"},
        {{"--bench-frames", "100000", "--no-autopilot"},
         [](const CommandLineRequest &r) { return r.window.benchFrames == 100000 && r.settings.autopilot; },
         "the benchmark watches whatever is asked"},
        {{"--size", "2400x1080", "--safe-area", "88,0,88,40"},
         [](const CommandLineRequest &r) {
             // The insets are given as left, top, right, bottom, the order the help shows as
             // L,T,R,B, and are kept in that order.
             return r.window.safeInsets == glm::ivec4(88, 0, 88, 40) && r.window.width == 2400;
         },
         "a phone-like window with a notch"},
        {{"--safe-area", "0,0,0,0"},
         [](const CommandLineRequest &r) { return r.window.safeInsets[0] == 0; },
         "nothing kept clear"},
        {{"--safe-area", "640,0,640,0"}, nullptr, "--safe-area: '640,0,640,0' leaves nothing of a 1280x720 window"},
        {{"--safe-area", "1,2,3"}, nullptr, "--safe-area: '1,2,3' is not four whole numbers"},
        {{"--safe-area", "1,2,3,4,5"}, nullptr, "is not four whole numbers"},
        {{"--safe-area", "1,-2,3,4"}, nullptr, "is not four whole numbers"},
        {{"--safe-area", "1,,3,4"}, nullptr, "is not four whole numbers"},
        {{"--safe-area", ""}, nullptr, "is not four whole numbers"},
        {{"--headless", "--safe-area", "1,2,3,4"}, nullptr, "--safe-area needs the window"},
        {{"--size", "319x200"}, nullptr, "--size: '319x200' is out of range (expected WIDTHxHEIGHT from 320x200"},
        {{"--size", "7681x4320"}, nullptr, "--size: '7681x4320' is out of range"},
        {{"--size", "1280"}, nullptr, "--size: '1280' is not a size"},
        {{"--size", "axb"}, nullptr, "--size: 'axb' is not a size"},
        {{"--size", "-1280x720"}, nullptr, "is not a size"},
        {{"--size", "99999999999x720"}, nullptr, "--size: '99999999999x720' is out of range"},
        {{"--size", "0x0"}, nullptr, "--size: '0x0' is out of range"},
        {{"--size=", "--fullscreen"}, nullptr, "--size: the value is empty"},
        {{"--safe-area=", "--fullscreen"}, nullptr, "--safe-area: '' is not four whole numbers"},
        {{"--fullscreen=yes"}, nullptr, "--fullscreen is a switch and takes no value (got 'yes')"},
        {{"--size", ""}, nullptr, "--size: the value is empty"},
        {{"--at", "5"}, nullptr, "--at is the moment of a screenshot; it needs --screenshot FILE.png"},
        {{"--screenshot", "a.png", "--at", "-1"}, nullptr, "--at: '-1' is out of range (expected seconds from 0"},
        {{"--screenshot", "a.png", "--at", "nan"}, nullptr, "--at: 'nan' is not a number"},
        {{"--screenshot", "a.png", "--bench-frames", "5"}, nullptr, "do not go together"},
        {{"--screenshot", "/nonexistent-zindar-folder/a.png"},
         nullptr,
         "--screenshot: cannot write '/nonexistent-zindar-folder/a.png'"},
        {{"--bench-frames", "0"}, nullptr, "--bench-frames: '0' is out of range (expected a whole number from 1"},
        {{"--bench-frames", "100001"}, nullptr, "--bench-frames: '100001' is out of range"},
        {{"--json"}, nullptr, "--json plays without a window; add --headless"},
        {{"--matches", "2"}, nullptr, "--matches plays without a window"},
        {{"--tournament", "2"}, nullptr, "--tournament plays without a window"},
        {{"--headless", "--size", "800x600"}, nullptr, "--size needs the window; it does not go with --headless"},
        {{"--headless", "--screenshot", "a.png"}, nullptr, "--screenshot needs the window"},
        {{"--headless", "--bench-frames", "10"}, nullptr, "--bench-frames needs the window"},
        {{"--headless", "--fullscreen"}, nullptr, "--fullscreen needs the window"},
    };
    for (const auto &c : cases) {
        const std::vector<const char *> argv = Argv(c.args);
        // A new request for each row, so nothing set by one case carries over to the next.
        CommandLineRequest request;
        int exitCode = -1;
        std::ostringstream out;
        std::ostringstream err;
        // Only the parser is called, so no window opens even for the rows that are accepted.
        const bool goOn =
            Zindar::App::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), request, exitCode, out, err);
        if (c.holds) {
            ASSERT_TRUE(goOn) << c.message << ": " << err.str();
            EXPECT_TRUE(c.holds(request)) << c.message;
            continue;
        }
        EXPECT_FALSE(goOn) << c.message;
        EXPECT_EQ(exitCode, 2) << c.message;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

TEST(CommandLine, HelpShowsEveryDefaultAndVersionTheProjectVersion) {
    // The help prints the default data folder, which depends on the environment; a fixed value
    // makes the text predictable on any machine.
    const ScopedEnv xdg("XDG_DATA_HOME", "/srv/xdg-data");
    const Outcome help = Play({"--help"});
    EXPECT_EQ(help.code, 0);
    for (const char *shown : {"--autopilot, --no-autopilot", "(default: on with --headless, off in the window)",
                              "(default: the tuning's, 10)", "--size WxH", "(default: 1280x720)",
                              "--screenshot FILE.png", "--bench-frames N", "--fullscreen", "--safe-area L,T,R,B",
                              "--state NAME", "(default: the tuning's, 300)", "from 0.1 to 36000", "from 1 to 1000",
                              "(default: /srv/xdg-data/zindar)", "--content-dir DIR", "--version", "Exit codes"})
        EXPECT_NE(help.out.find(shown), std::string::npos) << shown << " in\n" << help.out;
    // Switch defaults and ranges are spelled out in words, so these two bracketed spellings must
    // not show up in the text.
    EXPECT_EQ(help.out.find("{false}"), std::string::npos);
    EXPECT_EQ(help.out.find(" - 36000]"), std::string::npos);

    {
        // With XDG_DATA_HOME unset the default falls back to a folder under HOME. The block puts
        // both variables back at its end, which the comparison of two help texts after it relies
        // on.
        const ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
        const ScopedEnv home("HOME", "/home/someone");
        EXPECT_NE(Play({"--help"}).out.find("(default: /home/someone/.local/share/zindar)"), std::string::npos);
    }

    // Taken alone, "--seed" followed by an option is refused for its missing value, as the table
    // of bad values shows. A request for help goes first and prints the same text as --help by
    // itself.
    EXPECT_EQ(Play({"--seed", "--help"}).out, help.out) << "help wins over a missing value";

    const Outcome version = Play({"--version"});
    EXPECT_EQ(version.code, 0);
    // The whole output has to match the pattern, so the version stands on one line with nothing
    // before or after it.
    EXPECT_TRUE(std::regex_match(version.out, std::regex("zindar [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << version.out;
}

TEST(CommandLine, TheDataFolderIsMadeAndCheckedOnlyWhenGiven) {
    Zindar::Testing::ScratchFolder scratch;
    const fs::path file = scratch.path / "a-file";
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the first run looks at it.
    std::ofstream(file) << "x";

    const Outcome onFile = Play(Short({"--data-dir", file.string()}));
    EXPECT_EQ(onFile.code, 2);
    EXPECT_NE(onFile.err.find("--data-dir: cannot use " + file.string() + ": it is a file"), std::string::npos)
        << onFile.err;
    // Here the path itself does not exist, but its parent is a file, so making the folder fails
    // and the system's own reason has to reach the message.
    const Outcome underFile = Play(Short({"--data-dir", (file / "saves").string()}));
    EXPECT_EQ(underFile.code, 2);
    EXPECT_NE(underFile.err.find("Not a directory"), std::string::npos) << underFile.err;

    // the game's own files and nothing else: the write check and the atomic writes leave nothing behind
    const auto names = [](const fs::path &folder) {
        // Names are gathered in a set because a directory is listed in no particular order. A
        // missing folder makes the iterator throw, so a run that did not create its folder fails
        // the test here.
        std::set<std::string> found;
        for (const auto &entry : fs::directory_iterator(folder)) found.insert(entry.path().filename().string());
        return found;
    };
    // (and the lock file that keeps a second copy of the game off the folder)
    const std::set<std::string> kept{".zindar.lock", "analytics.jsonl", "preferences.sav", "savedata.sav"};
    // the cloud folder is made and checked the same way, and holds the account's copy
    const Outcome cloudOnFile = Play(Short({"--cloud-dir", file.string()}));
    EXPECT_EQ(cloudOnFile.code, 2);
    EXPECT_NE(cloudOnFile.err.find("--cloud-dir: cannot use " + file.string() + ": it is a file"), std::string::npos)
        << cloudOnFile.err;
    // An empty folder name is refused, in the form with a separate word as well as with
    // "--cloud-dir=".
    EXPECT_EQ(Play(Short({"--cloud-dir", ""})).code, 2);
    const fs::path cloud = scratch.path / "cloud";
    // The run gets a data folder of its own inside the scratch folder, so the player's default
    // folder stays out of it.
    EXPECT_EQ(Play(Short({"--cloud-dir", cloud.string(), "--data-dir", (scratch.path / "own").string()})).code, 0);
    bool saved = false;
    // The test does not know what the account's folder is called, so it accepts a save in any
    // folder directly under the cloud folder.
    for (const auto &account : fs::directory_iterator(cloud)) saved |= fs::exists(account.path() / "savedata.sav");
    EXPECT_TRUE(saved) << "the signed-in account's save went up";

    // None of the three levels exists yet, so the run has to create the parents too.
    const fs::path fresh = scratch.path / "deep" / "er" / "zindar";
    const Outcome made = Play(Short({"--data-dir", fresh.string()}));
    EXPECT_EQ(made.code, 0) << made.err;
    EXPECT_TRUE(fs::is_directory(fresh));
    // The sets must be equal: a missing save file fails the test, and so does a leftover temporary
    // one.
    EXPECT_EQ(names(fresh), kept);

    // without --data-dir the player's default folder is made and used
    const ScopedEnv xdg("XDG_DATA_HOME", (scratch.path / "xdg").c_str());
    // No folder is given, so this run takes the one under the XDG_DATA_HOME set just above.
    EXPECT_EQ(Play(Short({})).code, 0);
    EXPECT_EQ(names(scratch.path / "xdg" / "zindar"), kept);
    // a tournament's matches are not the player's and leave it alone
    const ScopedEnv other("XDG_DATA_HOME", (scratch.path / "xdg2").c_str());
    // The exit code is checked first, because a run that stopped early would also leave the folder
    // unmade and the next check would pass for the wrong reason.
    EXPECT_EQ(Play({"--headless", "--tournament", "2", "--jobs", "1", "--duration", "1", "--players", "2"}).code, 0);
    EXPECT_FALSE(fs::exists(scratch.path / "xdg2"));
}

TEST(CommandLine, GameContentComesFromTheGivenFolderOrTheRunStopsWithExitCodeOne) {
    Zindar::Testing::ScratchFolder scratch;
    const Outcome empty = Play(Short({"--content-dir", scratch.path.string()}));
    // The folder exists and the argument is well formed, so the code is 1 and not 2; an empty
    // folder name counts as a bad argument and gives 2.
    EXPECT_EQ(empty.code, 1);
    // The whole error text is compared, so any extra line printed before or after the message
    // fails the test.
    EXPECT_EQ(empty.err,
              "zindar: no game content in " + scratch.path.string() + " (expected tuning/, arenas/, bot_names.txt)\n");
    const Outcome missing = Play(Short({"--content-dir", (scratch.path / "nowhere").string()}));
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("no such folder"), std::string::npos) << missing.err;

    // a copy of the content whose only bot is named for the test
    const std::string found = ContentDirectory::Find();
    // Stops here if no content is found, as the copy below would otherwise start from an empty
    // path.
    ASSERT_FALSE(found.empty());
    const fs::path copy = scratch.path / "content";
    // Recursive because the content holds folders of its own; without it their files would be
    // missing from the copy.
    fs::copy(found, copy, fs::copy_options::recursive);
    // Truncating replaces the full list of names with a single one, and the temporary stream
    // closes the file before the run reads it.
    std::ofstream(copy / "bot_names.txt", std::ios::trunc) << "Onlybot";
    // Short makes it a match of two, the user and one bot, so the single name left in the file
    // must turn up in the standings. The shipped list would not give that certainty.
    const Outcome played = Play(Short({"--content-dir", copy.string(), "--json"}));
    ASSERT_EQ(played.code, 0) << played.err;
    const auto report = nlohmann::json::parse(played.out);
    std::vector<std::string> names;
    for (const auto &row : report["matches"][0]["standings"]) names.push_back(row["nickname"]);
    EXPECT_NE(std::find(names.begin(), names.end(), "Onlybot"), names.end()) << played.out;
    // The run happens inside the test process, so a folder still overridden after it would leak
    // into the tests that follow.
    EXPECT_EQ(ContentDirectory::Find(), found) << "the override ends with the run";

    const std::string notFound = Zindar::App::ContentCheck::NotFoundMessage({"/opt/a/content", "/opt/content"});
    // The message has to list each folder that was searched, name the option that sets another and
    // mention a file that was expected there.
    for (const char *part : {"/opt/a/content", "/opt/content", "--content-dir", "bot_names.txt"})
        EXPECT_NE(notFound.find(part), std::string::npos) << part << " in " << notFound;
}

TEST(CommandLine, NicknamesReachTheTableCleanedAndTheJsonExactly) {
    // Mixes an accented letter, an escape sequence that clears a terminal and characters two cells
    // wide, and is too long for the table's column.
    const std::string odd = "Zoë\x1B[2J漢字の名前はとても長いです";
    const Outcome table = Play(Short({"--nickname", odd}));
    ASSERT_EQ(table.code, 0) << table.err;
    EXPECT_EQ(table.out.find('\x1B'), std::string::npos) << "no escape reaches the terminal";
    EXPECT_NE(table.out.find("\n> "), std::string::npos) << "the user's row is marked\n" << table.out;
    // The escape character became a space and the rest of its sequence stayed as plain text. What
    // is kept is 7 narrow characters, 4 wide ones and the ellipsis: 7 + 8 + 1 = 16 cells when a
    // wide character takes two.
    EXPECT_NE(table.out.find("Zoë [2J漢字の名…"), std::string::npos) << table.out;

    const Outcome json = Play(Short({"--nickname", odd, "--json"}));
    ASSERT_EQ(json.code, 0) << json.err;
    const auto report = nlohmann::json::parse(json.out);
    bool found = false;
    // Compares the parsed name with the original byte for byte, the escape character included,
    // since JSON can carry it escaped where a terminal table cannot.
    for (const auto &row : report["matches"][0]["standings"]) found = found || row["nickname"] == odd;
    EXPECT_TRUE(found) << "the JSON keeps the name exactly";

    // The byte FF occurs nowhere in valid UTF-8, and JSON text has to be valid.
    const Outcome invalid = Play(Short({"--nickname", "bad\xFF", "--json"}));
    ASSERT_EQ(invalid.code, 0) << "invalid UTF-8 cannot stop the report";
    // The three bytes are the UTF-8 form of U+FFFD, the replacement character, which takes the
    // place of the bad byte.
    EXPECT_NE(invalid.out.find("bad\xEF\xBF\xBD"), std::string::npos) << invalid.out;
}

TEST(CommandLine, TheSmallestAndLargestRostersPlayAShortestMatch) {
    // One player means a match without bots, and 1000 is the most the option accepts. The match
    // lasts 0.1 seconds, the shortest allowed, to keep the large roster affordable.
    for (const char *players : {"1", "1000"}) {
        const Outcome run = Play({"--headless", "--players", players, "--duration", "0.1", "--json"});
        ASSERT_EQ(run.code, 0) << players << ": " << run.err;
        // Every participant must have a row, so the number of rows equals the number asked for.
        EXPECT_EQ(nlohmann::json::parse(run.out)["matches"][0]["standings"].size(),
                  static_cast<std::size_t>(std::stoi(players)));
    }
}

TEST(CommandLine, ATournamentPrintsOneReportInsteadOfStandings) {
    const Outcome text = Play(Short({"--tournament", "3", "--jobs", "2"}));
    ASSERT_EQ(text.code, 0) << text.err;
    // The header repeats the values Short filled in, two participants and two seconds, and the
    // seed of 0 used when none is given. Searching from position 0 checks that the report is the
    // first thing printed.
    EXPECT_EQ(text.out.rfind("Tournament: 3 matches of 2 participants, 2.0 s each, seed 0\n", 0), 0u) << text.out;
    EXPECT_EQ(text.out.find("Match 1"), std::string::npos) << "no standings tables";

    // No --jobs here, so the number of workers is left to the program.
    const Outcome json = Play(Short({"--tournament", "3", "--json"}));
    ASSERT_EQ(json.code, 0) << json.err;
    const auto report = nlohmann::json::parse(json.out);
    EXPECT_EQ(report["tournament"]["matches"], 3);
    // One entry for each car type and not for each car that played, so the count stays at six even
    // when some type had no driver.
    EXPECT_EQ(report["carTypes"].size(), 6u);
    // A time measured on the clock would make two runs with the same seed print different reports.
    EXPECT_EQ(json.out.find("wallSeconds"), std::string::npos) << "nothing from the wall clock";
}

TEST(CommandLine, TheBotsLevelAndTheUserModelTakeTheirNamesOnlyAndEndWithExitTwoOtherwise) {
    using Level = Zindar::Content::DifficultyTuning::Level;
    using Model = Zindar::Content::DifficultyTuning::UserModel;
    // Parses the words for the window or with --headless in front and returns 0 when the run may
    // go on, otherwise the exit code. A refusal that forgot to set the code would return -1 and
    // fail the check for 2.
    auto parse = [](const std::vector<std::string> &words, bool window, CommandLineRequest &request, std::string &err) {
        const std::vector<std::string> args = window ? words : Headless(words);
        const std::vector<const char *> argv = Argv(args);
        int exitCode = -1;
        std::ostringstream out, errors;
        const bool goOn =
            Zindar::App::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), request, exitCode, out, errors);
        err = errors.str();
        return goOn ? 0 : exitCode;
    };
    const struct {
        const char *meaning;
        std::vector<std::string> args;
        bool window; // parsed for the window instead of --headless
        Level level;
        // Asking for normal and asking for nothing give the same level, so the level alone cannot
        // tell the two apart. This says whether the optional setting must hold a value.
        bool levelGiven;
        Model model;
    } accepted[] = {
        {"neither: normal bots, today's autopilot", {}, false, Level::Normal, false, Model::Bot},
        {"easy", {"--difficulty", "easy"}, false, Level::Easy, true, Model::Bot},
        {"hard, the newcomer",
         {"--difficulty", "hard", "--user-model", "newcomer"},
         false,
         Level::Hard,
         true,
         Model::Newcomer},
        {"normal asked for", {"--difficulty", "normal"}, false, Level::Normal, true, Model::Bot},
        {"the last one wins", {"--difficulty", "hard", "--difficulty", "easy"}, false, Level::Easy, true, Model::Bot},
        {"the window",
         {"--difficulty", "easy", "--autopilot", "--user-model", "bot"},
         true,
         Level::Easy,
         true,
         Model::Bot},
    };
    // All fields are checked on every row, so setting the level must not disturb the user model,
    // nor the other way round. The error text must be empty as well.
    for (const auto &c : accepted) {
        SCOPED_TRACE(c.meaning);
        CommandLineRequest request;
        std::string err;
        ASSERT_EQ(parse(c.args, c.window, request, err), 0) << err;
        EXPECT_EQ(request.settings.DifficultyOrNormal(), c.level);
        EXPECT_EQ(request.settings.difficulty.has_value(), c.levelGiven);
        EXPECT_EQ(request.settings.userModel, c.model);
        EXPECT_EQ(err, "");
    }
    // Names must match exactly: a capital letter, a leading space or a number is refused. The rows
    // about a missing driver use both modes because their defaults differ: in the window the
    // autopilot is off until asked for, so --user-model alone is refused, while a headless run has
    // it on and needs --no-autopilot to reach the same refusal.
    const struct {
        std::vector<std::string> args;
        bool window;
        const char *message;
    } refused[] = {
        {{"--difficulty", "Easy"}, false, "--difficulty: 'Easy' is not one of easy, normal, hard"},
        {{"--difficulty", " easy"}, false, "--difficulty: ' easy' is not one of"},
        {{"--difficulty", "1"}, false, "--difficulty: '1' is not one of"},
        {{"--difficulty", ""}, false, "--difficulty"},
        {{"--difficulty"}, false, "--difficulty needs a value"},
        {{"--user-model", "--json"}, false, "--user-model needs a value, but the next word is the option '--json'"},
        {{"--user-model", "human"}, false, "--user-model: 'human' is not one of bot, newcomer"},
        {{"--autopilot", "--user-model", "newcomers"}, true, "--user-model: 'newcomers' is not one of bot, newcomer"},
        // a driver model with nobody to drive
        {{"--user-model", "newcomer"}, true, "--user-model picks who drives the user's pawn; it needs the autopilot"},
        {{"--no-autopilot", "--user-model", "bot"}, false, "it needs the autopilot"},
    };
    for (const auto &c : refused) {
        // The last word marks the row in a failure, since these cases have no label of their own.
        SCOPED_TRACE(c.args.back());
        CommandLineRequest request;
        std::string err;
        EXPECT_EQ(parse(c.args, c.window, request, err), 2);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}
