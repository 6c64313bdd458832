/*
 * Turns the program's arguments into a request and starts the run it describes. RunCommandLine is
 * the way in: ParseCommandLine first checks the words itself for unknown options and missing
 * values, then lets CLI11 collect the values as plain text, and ReadValues and ReadWindow turn
 * those texts into numbers, names and folders. A refused command line puts its reason on the error
 * stream and gives exit code 2. After that the content folder is applied, and control goes to
 * HeadlessRunner or to RunWindow, which picks the screenshot, benchmark or play runner.
 */
#include "app/CommandLine.h"

#include "app/BenchmarkRunner.h"
#include "app/ContentCheck.h"
#include "app/DataDirectory.h"
#include "app/DisplayWidth.h"
#include "app/HeadlessRunner.h"
#include "app/PlayRunner.h"
#include "app/ProgressLine.h"
#include "app/ReportChart.h"
#include "app/ScreenshotRunner.h"
#include "app/Tournament.h"
#include "app/TournamentWorkers.h"
#include "app/WindowHost.h"
#include "content/ContentDirectory.h"
#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/files/FolderLock.h"
#include "engine/render/Window.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Sections: value parsing, help layout, the options, ParseCommandLine and RunCommandLine.

namespace Zindar::App {

namespace {

constexpr const char *kHint = "Run with --help for the options.";
constexpr int kEchoColumns = 40; // of a bad value repeated in an error

// --- value parsing: strict, so "12abc", "1.5", "-1" or "nan" never pass as a number

enum class Verdict { Ok, Empty, NotANumber, NotWhole, OutOfRange };

// Both ends are inclusive. The low end is signed and the high end unsigned, so one type can
// describe a range below zero as well as one up to the largest 64-bit number, as --seed needs. The
// name goes into the error message.
struct WholeRange {
    const char *name;
    std::int64_t low;
    std::uint64_t high;
};

constexpr WholeRange kSeed{"--seed", 0, std::numeric_limits<std::uint64_t>::max()};
constexpr WholeRange kMatches{"--matches", 1, 100000};
constexpr WholeRange kPlayers{"--players", 1, 1000};
constexpr WholeRange kTournament{"--tournament", 1, Tournament::kMostMatches};
constexpr WholeRange kJobs{"--jobs", 1, TournamentWorkers::kMostJobs};
constexpr double kShortestMatch = 0.1;  // seconds
constexpr double kLongestMatch = 36000; // seconds, ten hours
constexpr WholeRange kBenchFrames{"--bench-frames", 1, 100000};
constexpr WholeRange kQuality{"--quality", 0, 3};
struct WindowSize {
    int x, y;
};
constexpr WindowSize kSmallestWindow{320, 200};
constexpr WindowSize kLargestWindow{7680, 4320};

// The whole text as a decimal number: Ok, NotANumber (also for "nan") or
// OutOfRange (infinite, or beyond what a double holds).
Verdict ParseReal(std::string_view text, double &value) {
    // from_chars ignores the locale, skips no blanks and takes no leading plus, so " 5" and "+5"
    // fail. Comparing the stop position with the end refuses leftovers: "12abc" stops after the
    // 12.
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (stop != end || (error != std::errc() && error != std::errc::result_out_of_range)) return Verdict::NotANumber;
    // "1e999" comes back as an error, while "inf" is read without one as an infinite value, so
    // both tests are needed.
    if (error == std::errc::result_out_of_range || std::isinf(value)) return Verdict::OutOfRange;
    return std::isnan(value) ? Verdict::NotANumber : Verdict::Ok;
}

// Decimal digits with an optional leading minus; anything else is refused.
Verdict ParseWhole(std::string_view text, const WholeRange &range, bool &negative, std::uint64_t &magnitude) {
    if (text.empty()) return Verdict::Empty;
    // The sign is split off so that the magnitude can use all 64 bits.
    negative = text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    const bool allDigits =
        !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Reading the text as a real number here serves only to pick the reason: "1.5" and "1e3" are
    // not whole, "abc" is not a number and "1e999" is out of range. None of them is accepted.
    if (!allDigits) {
        double real = 0.0;
        const Verdict verdict = ParseReal(text, real);
        return verdict == Verdict::Ok ? Verdict::NotWhole : verdict;
    }
    // Only digits are left at this point, so a failure means the number does not fit:
    // 18446744073709551616 is one more than 64 bits hold.
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (error != std::errc() || stop != digits.data() + digits.size()) return Verdict::OutOfRange;
    // "-0" is plain zero, and without this a range starting at 0 would still pass it on as
    // negative.
    if (magnitude == 0) negative = false;
    if (negative) {
        // The size of a negative low end, found without negating it directly, since the smallest
        // 64-bit number has no positive counterpart. For -5 this is -(-4) + 1 = 5. A low end of 0
        // or more gives 0, which refuses every negative number.
        const std::uint64_t deepest = range.low < 0 ? static_cast<std::uint64_t>(-(range.low + 1)) + 1 : 0;
        return magnitude <= deepest ? Verdict::Ok : Verdict::OutOfRange;
    }
    // The low end is converted to unsigned only when it is positive; a negative one would turn
    // into a huge number and refuse everything.
    const bool aboveLow = range.low <= 0 || magnitude >= static_cast<std::uint64_t>(range.low);
    return aboveLow && magnitude <= range.high ? Verdict::Ok : Verdict::OutOfRange;
}

// Cut by display columns, so a very long value does not bury the message around it.
std::string Echo(std::string_view text) {
    std::string shown = "'";
    DisplayWidth::AppendCut(text, kEchoColumns, shown);
    shown += "'";
    return shown;
}

std::string Describe(Verdict verdict, const char *name, std::string_view text, const std::string &expected) {
    switch (verdict) {
    case Verdict::Empty:
        return fmt::format("{}: the value is empty (expected {})", name, expected);
    case Verdict::NotANumber:
        return fmt::format("{}: {} is not a number (expected {})", name, Echo(text), expected);
    case Verdict::NotWhole:
        return fmt::format("{}: {} is not a whole number (expected {})", name, Echo(text), expected);
    case Verdict::OutOfRange:
        return fmt::format("{}: {} is out of range (expected {})", name, Echo(text), expected);
    // Ok has no message and ends in the empty string; the callers ask only after a refusal.
    case Verdict::Ok:
        break;
    }
    return {};
}

// Reads a whole number into any integer type and leaves the target untouched on failure. The casts
// below do not check the target type, so the range handed in has to fit it, as 1 to 1000 fits an
// int.
template <class T> bool ReadWhole(const std::string &text, const WholeRange &range, T &value, std::string &error) {
    bool negative = false;
    std::uint64_t magnitude = 0;
    const Verdict verdict = ParseWhole(text, range, negative, magnitude);
    if (verdict != Verdict::Ok) {
        error = Describe(verdict, range.name, text, fmt::format("a whole number from {} to {}", range.low, range.high));
        return false;
    }
    // The sign that ParseWhole split off is put back here.
    value = negative ? static_cast<T>(-static_cast<std::int64_t>(magnitude)) : static_cast<T>(magnitude);
    return true;
}

bool ReadSeconds(const std::string &text, const char *name, double low, double high, float &value, std::string &error) {
    const std::string expected = fmt::format("seconds from {} to {}", low, high);
    double seconds = 0.0;
    // Emptiness is sorted out first, because ParseReal would call an empty text not a number.
    Verdict verdict = text.empty() ? Verdict::Empty : ParseReal(text, seconds);
    // Both ends are allowed, and the comparison is made on the double, before the value is
    // narrowed to float.
    if (verdict == Verdict::Ok && !(seconds >= low && seconds <= high)) verdict = Verdict::OutOfRange;
    if (verdict != Verdict::Ok) {
        error = Describe(verdict, name, text, expected);
        return false;
    }
    value = static_cast<float>(seconds);
    return true;
}

bool ReadDuration(const std::string &text, float &value, std::string &error) {
    return ReadSeconds(text, "--duration", kShortestMatch, kLongestMatch, value, error);
}

// "WxH" within what a window can be.
bool ReadSize(const std::string &text, int &width, int &height, std::string &error) {
    const std::string expected = fmt::format("WIDTHxHEIGHT from {}x{} to {}x{}", kSmallestWindow.x, kSmallestWindow.y,
                                             kLargestWindow.x, kLargestWindow.y);
    if (text.empty()) {
        error = fmt::format("--size: the value is empty (expected {})", expected);
        return false;
    }
    int w = 0, h = 0;
    // Parsed into locals, so the caller's size stays as it was until both numbers have passed.
    if (!Engine::Window::ParseSize(text, w, h)) {
        // "0x0" or "99999999999x1" are sizes, only not ones a window can have
        const std::size_t x = text.find_first_of("xX");
        const auto digits = [](std::string_view part) {
            return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
        };
        // The shape only chooses the wording, as the size is refused either way. "800x" has
        // nothing after the x and is not a size, while digits on both sides make it out of range.
        const bool shaped = x != std::string::npos && digits(std::string_view(text).substr(0, x)) &&
                            digits(std::string_view(text).substr(x + 1));
        error =
            fmt::format("--size: {} is {} (expected {})", Echo(text), shaped ? "out of range" : "not a size", expected);
        return false;
    }
    // Both limits are inclusive: 320x200 passes and 320x199 does not.
    if (w < kSmallestWindow.x || h < kSmallestWindow.y || w > kLargestWindow.x || h > kLargestWindow.y) {
        error = fmt::format("--size: {} is out of range (expected {})", Echo(text), expected);
        return false;
    }
    width = w;
    height = h;
    return true;
}

// --- help layout

// Lists every name of an option plainly ("--autopilot, --no-autopilot")
// instead of CLI11's "--autopilot,--no-autopilot{false}".
class PlainNames : public CLI::Formatter {
public:
    // CLI11 hands the names over without dashes, so these are put back here, together with a
    // separator once there is an earlier name. Short names come first, which gives "-h, --help".
    std::string make_option_name(const CLI::Option *option, bool positional) const override {
        if (positional) return CLI::Formatter::make_option_name(option, positional);
        std::string names;
        for (const std::string &name : option->get_snames()) names += (names.empty() ? "-" : ", -") + name;
        for (const std::string &name : option->get_lnames()) names += (names.empty() ? "--" : ", --") + name;
        return names;
    }
};

// --- the options

// Options that take a value; a value that is missing or is the next option
// is reported by name before CLI11 would swallow the next option as a value.
constexpr const char *kValueOptions[] = {
    "--seed",       "--matches", "--players",      "--duration", "--nickname",   "--data-dir",  "--content-dir",
    "--tournament", "--jobs",    "--report-chart", "--size",     "--screenshot", "--at",        "--bench-frames",
    "--safe-area",  "--state",   "--cloud-dir",    "--quality",  "--difficulty", "--user-model"};

// The list has to name every option that AddOptions registers with a value. One left out would be
// taken for a switch, and FindMissingValue would refuse it in its "--name=value" form.
bool TakesValue(std::string_view word) {
    return std::any_of(std::begin(kValueOptions), std::end(kValueOptions),
                       [word](const char *name) { return word == name; });
}

// A single dash is not enough, so "-5" after --matches still counts as its value and is refused
// for its range rather than as missing. The one short option is named outright.
bool LooksLikeOption(std::string_view word) { return word.starts_with("--") || word == "-h"; }

// The words after the program's name as CLI11 is to read them. CLI11 takes
// "--opt=" with nothing after it as "--opt" and then the next word as the
// value; here it stays an empty value, read and refused by name like any.
std::vector<std::string> Words(int argc, const char *const *argv) {
    std::vector<std::string> words;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        // Once a bare "--" has been seen this stays false, and the words from there on are passed
        // through unchanged.
        options = options && word != "--";
        // "--seed=" becomes the two words "--seed" and an empty one. Only options that take a
        // value are split; a switch written this way keeps its equals sign for FindMissingValue to
        // refuse.
        if (options && word.starts_with("--") && word.ends_with('=') && TakesValue(word.substr(0, word.size() - 1))) {
            words.emplace_back(word.substr(0, word.size() - 1));
            words.emplace_back();
            continue;
        }
        words.emplace_back(word);
    }
    return words;
}

// A value missing, or given to a switch; false when every value is in place.
bool FindMissingValue(const std::vector<std::string> &words, std::string &error) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word == "--") return false; // the rest is not options
        // Only the part before the equals sign is looked up, so "--seed=5" passes here and
        // "--json=0" does not.
        if (const std::size_t equals = word.find('=');
            word.starts_with('-') && equals != std::string_view::npos && !TakesValue(word.substr(0, equals))) {
            // CLI11 would read "--json=" as on and "--json=0" as off; a switch is given or not
            error = fmt::format("{} is a switch and takes no value (got {})", word.substr(0, equals),
                                Echo(word.substr(equals + 1)));
            return true;
        }
        // A word with its value attached, such as "--seed=5", does not match the list as a whole,
        // so it asks for no next word.
        if (!TakesValue(word)) continue;
        if (i + 1 >= words.size()) {
            error = fmt::format("{} needs a value", word);
            return true;
        }
        if (LooksLikeOption(words[i + 1])) {
            error = fmt::format("{} needs a value, but the next word is the option {}", word, Echo(words[i + 1]));
            return true;
        }
        // Steps over the value, so that a value such as "-x=1" is not itself judged as a switch.
        ++i;
    }
    return false;
}

// Unknown options and stray words, found before anything else is read, so
// --help or --version beside one ends the run as any bad option does.
std::vector<std::string> FindExtras(const CLI::App &app, const std::vector<std::string> &words) {
    std::vector<std::string> faults;
    bool options = true;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string &word = words[i];
        if (options && word == "--") {
            // The separator itself is no fault, but every word after it is, because the program
            // has no positional arguments.
            options = false;
            continue;
        }
        // An empty word and a lone "-" count as stray words too, not as options.
        if (!options || word.size() < 2 || word.front() != '-') {
            faults.push_back(fmt::format("unexpected argument {} (the game takes options only)", Echo(word)));
            continue;
        }
        // The lookup answers null for an unknown name instead of throwing, so the loop can go on
        // and collect every fault. The name ends at the equals sign.
        if (!app.get_option_no_throw(word.substr(0, word.find('=')))) {
            faults.push_back(fmt::format("unknown option {}", Echo(word)));
            continue;
        }
        // A value that looks like an option is not stepped over; it is checked as an option on the
        // next pass, and FindMissingValue reports the gap later.
        if (TakesValue(word) && i + 1 < words.size() && !LooksLikeOption(words[i + 1]))
            ++i; // its value, whatever it looks like
    }
    return faults;
}

// The values exactly as typed. CLI11 sees only strings and converts nothing, so the strict reading
// and the wording of the errors stay in this code. The options hold references to these members,
// so the object has to live until parsing is done.
struct Texts {
    std::string seed, matches, players, duration, nickname, dataDir, contentDir, cloudDir;
    std::string tournament, jobs, reportChart;
    std::string size, screenshot, at, benchFrames, safeArea, state;
    std::string quality, difficulty, userModel;
};

// Handles into the CLI::App, which owns the options, so they are valid only while it lives. Their
// count() tells an option that was given from one that was not, which an empty text alone could
// not.
struct Given {
    CLI::Option *seed, *matches, *players, *duration, *nickname, *dataDir, *contentDir, *cloudDir, *tournament, *jobs,
        *reportChart, *autopilot, *json;
    CLI::Option *size, *fullscreen, *screenshot, *at, *benchFrames, *safeArea, *state;
    CLI::Option *quality, *difficulty, *userModel;
};

// Registers every option and answers the handles the later checks need. Switches write straight
// into the request, while options with a value fill Texts and are read afterwards.
Given AddOptions(CLI::App &app, Texts &texts, CommandLineRequest &request) {
    Content::MatchSettings &options = request.settings;
    // May be empty, in which case the help shows the variable's name in place of a path.
    const std::string dataDefault = DataDirectory::Default();
    // Captures the app alone; each call ties an option to its own string in Texts.
    auto value = [&app](const char *name, std::string &target, const char *type, const std::string &help) {
        // the last of repeated options wins, as in most programs
        return app.add_option(name, target, help)
            ->type_name(type)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    };
    app.add_flag("--headless", request.headless,
                 "no window, no sound: play the matches as fast as they go and print the standings");
    Given given{};
    // The help texts take their limits from the same constants that check the values, so a changed
    // range shows up in both.
    given.seed = value("--seed", texts.seed, "N", fmt::format("random seed, from 0 to {} (default: 0)", kSeed.high));
    given.matches = value("--matches", texts.matches, "N",
                          fmt::format("matches to play, from {} to {}, each after the first a retry (default: 1)",
                                      kMatches.low, kMatches.high));
    given.players = value(
        "--players", texts.players, "N",
        fmt::format("participants per match, from {} to {} (default: the tuning's, 10)", kPlayers.low, kPlayers.high));
    given.duration = value("--duration", texts.duration, "SECONDS",
                           fmt::format("match length in seconds, from {} to {} (default: the tuning's, 300)",
                                       kShortestMatch, kLongestMatch));
    // The exclamation mark makes --no-autopilot the name that sets the flag to false. When neither
    // name is given the request keeps its own value, and ReadWindow then decides for a run in the
    // window.
    given.autopilot = app.add_flag("--autopilot,!--no-autopilot", options.autopilot,
                                   "the user's pawn drives itself like a bot's (default: on with --headless, "
                                   "off in the window)");
    given.difficulty = value("--difficulty", texts.difficulty, "LEVEL",
                             fmt::format("how well the bots play, one of {} (default: normal with --headless, "
                                         "in the window the last one chosen, easy at first)",
                                         Content::DifficultyTuning::LevelNames()));
    given.userModel = value("--user-model", texts.userModel, "MODEL",
                            fmt::format("who drives the user's pawn with --autopilot, one of {}: the bots' own "
                                        "driving or a new player's (default: bot)",
                                        Content::DifficultyTuning::UserModelNames()));
    given.json = app.add_flag("--json", options.json, "one JSON document on standard output instead of tables");
    given.nickname = value("--nickname", texts.nickname, "NAME", "the user's nickname, not blank (default: Player)");
    given.dataDir = value("--data-dir", texts.dataDir, "DIR",
                          fmt::format("folder of the player's files, made if missing (default: {})",
                                      dataDefault.empty() ? "$XDG_DATA_HOME/zindar" : dataDefault));
    given.cloudDir = value("--cloud-dir", texts.cloudDir, "DIR",
                           "folder of the cloud saves, one folder per account; point it at a synced or network "
                           "folder to carry saves between machines (default: beside the data folder)");
    given.contentDir = value("--content-dir", texts.contentDir, "DIR",
                             "folder holding tuning/, arenas/ and bot_names.txt (default: found beside the program)");
    given.tournament = value("--tournament", texts.tournament, "N",
                             fmt::format("play N independent matches, from {} to {}, and print a balance report",
                                         kTournament.low, kTournament.high));
    // The number shown is asked for the largest tournament, so that the limit of one job per match
    // does not lower it.
    given.jobs = value("--jobs", texts.jobs, "N",
                       fmt::format("processes a tournament is spread over, from {} to {} (default: one per "
                                   "core, {} here, at most one per match)",
                                   kJobs.low, kJobs.high, Tournament::DefaultJobs(Tournament::kMostMatches)));
    given.reportChart = value("--report-chart", texts.reportChart, "FILE.svg",
                              "also write a tournament's report as an SVG chart to FILE.svg");
    given.size = value("--size", texts.size, "WxH",
                       fmt::format("window size in pixels, from {}x{} to {}x{} (default: 1280x720)", kSmallestWindow.x,
                                   kSmallestWindow.y, kLargestWindow.x, kLargestWindow.y));
    given.fullscreen =
        app.add_flag("--fullscreen", request.window.fullscreen, "start in fullscreen (F11 switches in the game)");
    given.screenshot = value("--screenshot", texts.screenshot, "FILE.png",
                             "play a seeded autopilot match in the window, write the frame at --at seconds of "
                             "play to FILE.png and exit");
    given.at = value("--at", texts.at, "SECONDS",
                     fmt::format("the moment of play --screenshot draws, from 0 to {} (default: 1; with --state, "
                                 "the first moment that shows the state)",
                                 kLongestMatch));
    given.state =
        value("--state", texts.state, "NAME",
              fmt::format("the interface --screenshot shows, one of {} (default: match)", ScreenStates::List()));
    given.benchFrames = value("--bench-frames", texts.benchFrames, "N",
                              fmt::format("draw N frames of a seeded autopilot match as fast as they go, then "
                                          "print the frame times; N from {} to {}",
                                          kBenchFrames.low, kBenchFrames.high));
    given.safeArea = value("--safe-area", texts.safeArea, "L,T,R,B",
                           "pixels the interface keeps clear at the left, top, right and bottom edges, as a "
                           "phone's notch would (default: 0,0,0,0)");
    given.quality = value("--quality", texts.quality, "N",
                          "graphics quality of a screenshot or benchmark, 0 (lightest, half-size picture) to 3 "
                          "(default: the level saved in the settings, 2 on a first start)");
    return given;
}

// "L,T,R,B": four whole numbers of pixels that leave some of the window.
bool ReadSafeArea(const std::string &text, int width, int height, glm::ivec4 &insets, std::string &error) {
    const std::string expected = "four whole numbers of pixels, left,top,right,bottom, that leave part of the window";
    // Filled locally, so the caller's insets change only when all four parts and their sums have
    // passed.
    glm::ivec4 read{0};
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = text.find(',', start);
        const bool last = i == 3;
        // The first three parts must be followed by a comma and the fourth must not. "1,2,3" fails
        // at the third part and "1,2,3,4,5" at the fourth.
        if ((comma == std::string::npos) != last) {
            error = fmt::format("--safe-area: {} is not {}", Echo(text), expected);
            return false;
        }
        const std::string part = text.substr(start, last ? std::string::npos : comma - start);
        // The widest window bounds each part by itself; whether the insets fit the actual window
        // is checked after the loop.
        const WholeRange range{"--safe-area", 0, static_cast<std::uint64_t>(kLargestWindow.x)};
        // This message is dropped, since it would name one part; the error repeats the whole text
        // instead.
        std::string partError;
        if (!ReadWhole(part, range, read[i], partError)) {
            error = fmt::format("--safe-area: {} is not {}", Echo(text), expected);
            return false;
        }
        // On the last pass comma is npos and this wraps around to 0, but the loop ends before
        // start is used again.
        start = comma + 1;
    }
    // At least one column and one row must remain. In a window 1280 wide, 640 and 640 are refused
    // while 640 and 639 pass. The window size has to be read before this call.
    if (read[0] + read[2] >= width || read[1] + read[3] >= height) {
        error = fmt::format("--safe-area: {} leaves nothing of a {}x{} window", Echo(text), width, height);
        return false;
    }
    insets = read;
    return true;
}

// The tournament's options and how they go with the rest; false with the reason.
bool ReadTournament(const Texts &texts, const Given &given, Content::MatchSettings &options, std::string &error) {
    // The numbers are read before the combinations are checked, so a bad number is reported ahead
    // of a missing companion option.
    if (given.tournament->count() && !ReadWhole(texts.tournament, kTournament, options.tournament, error)) return false;
    if (given.jobs->count() && !ReadWhole(texts.jobs, kJobs, options.jobs, error)) return false;
    const bool tournament = given.tournament->count() > 0;
    if (tournament && given.matches->count()) {
        error = "--matches and --tournament do not go together: a tournament's matches are independent, not "
                "retries (give one of them)";
        return false;
    }
    // Without a tournament these options would have no effect, so they are refused instead of
    // being passed over in silence.
    if (!tournament && given.jobs->count()) {
        error = "--jobs spreads a tournament's matches; it needs --tournament N";
        return false;
    }
    if (!tournament && given.reportChart->count()) {
        error = "--report-chart draws a tournament's report; it needs --tournament N";
        return false;
    }
    if (given.reportChart->count()) {
        // refused before playing, not after minutes of matches
        if (!ReportChart::CheckTarget(texts.reportChart, error)) {
            // The reason from CheckTarget is still in error here; the new text is built from it
            // before it is overwritten.
            error = fmt::format("--report-chart: cannot write {}: {}", Echo(texts.reportChart), error);
            return false;
        }
        options.reportChart = texts.reportChart;
    }
    return true;
}

// Turns the texts of the given options into values; false with the reason.
bool ReadValues(const Texts &texts, const Given &given, Content::MatchSettings &options, std::string &error) {
    // Each line acts only on an option that was given, so the others keep the defaults of the
    // request. The first fault ends the reading, which makes this order the order of precedence
    // among errors.
    if (given.seed->count() && !ReadWhole(texts.seed, kSeed, options.seed, error)) return false;
    if (given.matches->count() && !ReadWhole(texts.matches, kMatches, options.matches, error)) return false;
    if (given.players->count() && !ReadWhole(texts.players, kPlayers, options.players, error)) return false;
    if (given.duration->count() && !ReadDuration(texts.duration, options.duration, error)) return false;
    if (given.nickname->count()) {
        // An empty name is blank as well; the two differ only in the message.
        if (DisplayWidth::IsBlank(texts.nickname)) {
            error = texts.nickname.empty() ? "--nickname: the nickname is empty" : "--nickname: the nickname is blank";
            return false;
        }
        options.nickname = texts.nickname;
        // Sets a typed nickname apart from the default one, even when both are the same text.
        options.nicknameGiven = true;
    }
    if (given.dataDir->count()) {
        if (texts.dataDir.empty()) {
            error = "--data-dir: the folder name is empty";
            return false;
        }
        std::string reason;
        // An unusable folder is refused while the options are read, before any game object exists.
        if (!DataDirectory::Prepare(texts.dataDir, reason)) {
            error = fmt::format("--data-dir: cannot use {}: {}", texts.dataDir, reason);
            return false;
        }
        options.dataFolder = texts.dataDir;
        Engine::DataFolder::SetCurrent(texts.dataDir); // the folder the game's files go to from now on
    }
    if (given.cloudDir->count()) {
        if (texts.cloudDir.empty()) {
            error = "--cloud-dir: the folder name is empty";
            return false;
        }
        std::string reason;
        if (!DataDirectory::Prepare(texts.cloudDir, reason)) {
            error = fmt::format("--cloud-dir: cannot use {}: {}", texts.cloudDir, reason);
            return false;
        }
        // Kept in the settings only; unlike the data folder it does not become the current folder
        // of the process.
        options.cloudFolder = texts.cloudDir;
    }
    if (given.difficulty->count()) {
        // A local takes the parsed level, and the option is assigned only for a known name.
        // Without --difficulty it stays as it was, which leaves the choice of a default to later
        // code.
        Content::DifficultyTuning::Level level = Content::DifficultyTuning::Level::Normal;
        if (!Content::DifficultyTuning::TryParse(texts.difficulty, level)) {
            error = fmt::format("--difficulty: {} is not one of {}", Echo(texts.difficulty),
                                Content::DifficultyTuning::LevelNames());
            return false;
        }
        options.difficulty = level;
    }
    if (given.userModel->count() && !Content::DifficultyTuning::TryParse(texts.userModel, options.userModel)) {
        error = fmt::format("--user-model: {} is not one of {}", Echo(texts.userModel),
                            Content::DifficultyTuning::UserModelNames());
        return false;
    }
    // Only emptiness is judged here. RunCommandLine hands the folder to ContentCheck::Apply once
    // parsing is over.
    if (given.contentDir->count() && texts.contentDir.empty()) {
        error = "--content-dir: the folder name is empty";
        return false;
    }
    return ReadTournament(texts, given, options, error);
}

// The driver model drives the user's pawn only when the autopilot does.
bool UserModelDriven(const Given &given, bool autopilot, std::string &error) {
    // Nothing to object to when no model was named or when the autopilot is on. Callers have to
    // pass the final autopilot value, after the window's rules have been applied.
    if (!given.userModel->count() || autopilot) return true;
    error = "--user-model picks who drives the user's pawn; it needs the autopilot (--autopilot, on by default "
            "with --headless)";
    return false;
}

// The window's options and how they go with the rest; false with the reason.
bool ReadWindow(const Texts &texts, const Given &given, CommandLineRequest &request, std::string &error) {
    // Two tables of options that belong to one kind of run. An option added for the window or for
    // headless runs needs an entry here, or it would be accepted and ignored in the other.
    const std::pair<CLI::Option *, const char *> windowOnly[] = {
        {given.size, "--size"},   {given.fullscreen, "--fullscreen"},    {given.screenshot, "--screenshot"},
        {given.at, "--at"},       {given.benchFrames, "--bench-frames"}, {given.safeArea, "--safe-area"},
        {given.state, "--state"}, {given.quality, "--quality"}};
    const std::pair<CLI::Option *, const char *> headlessOnly[] = {{given.matches, "--matches"},
                                                                   {given.json, "--json"},
                                                                   {given.tournament, "--tournament"},
                                                                   {given.jobs, "--jobs"},
                                                                   {given.reportChart, "--report-chart"}};
    // A headless run needs no more than these refusals; the window part of the request is not read
    // from the texts, and the autopilot keeps the value it has.
    if (request.headless) {
        for (const auto &[option, name] : windowOnly)
            if (option->count()) {
                error = fmt::format("{} needs the window; it does not go with --headless", name);
                return false;
            }
        return UserModelDriven(given, request.settings.autopilot, error);
    }
    for (const auto &[option, name] : headlessOnly)
        if (option->count()) {
            error = fmt::format("{} plays without a window; add --headless", name);
            return false;
        }
    WindowRequest &window = request.window;
    // Read ahead of --safe-area, which is measured against this size, wherever the two stand on
    // the command line.
    if (given.size->count() && !ReadSize(texts.size, window.width, window.height, error)) return false;
    if (given.screenshot->count() && given.benchFrames->count()) {
        error = "--screenshot and --bench-frames do not go together (give one of them)";
        return false;
    }
    // The missing companion is reported before the value is read, so "--at abc" alone asks for
    // --screenshot and does not mention the abc.
    if (given.at->count() && !given.screenshot->count()) {
        error = "--at is the moment of a screenshot; it needs --screenshot FILE.png";
        return false;
    }
    if (given.at->count() && !ReadSeconds(texts.at, "--at", 0.0, kLongestMatch, window.screenshotAt, error))
        return false;
    // Tells "--at 1" apart from the default moment, a difference that matters to RunWindow when a
    // state was named.
    window.screenshotAtGiven = given.at->count() > 0;
    if (given.state->count()) {
        if (!given.screenshot->count()) {
            error = "--state is what a screenshot shows; it needs --screenshot FILE.png";
            return false;
        }
        if (!ScreenStates::TryParse(texts.state, window.screenshotState)) {
            error = fmt::format("--state: {} is not one of {}", Echo(texts.state), ScreenStates::List());
            return false;
        }
        window.screenshotStateGiven = true;
    }
    if (given.screenshot->count()) {
        // Tested now, so a path that cannot be written is refused before a window opens and a
        // match is played.
        if (!ReportChart::CheckTarget(texts.screenshot, error)) {
            error = fmt::format("--screenshot: cannot write {}: {}", Echo(texts.screenshot), error);
            return false;
        }
        window.screenshot = texts.screenshot;
    }
    if (given.benchFrames->count() && !ReadWhole(texts.benchFrames, kBenchFrames, window.benchFrames, error))
        return false;
    if (given.safeArea->count() && !ReadSafeArea(texts.safeArea, window.width, window.height, window.safeInsets, error))
        return false;
    if (given.quality->count()) {
        if (!given.screenshot->count() && !given.benchFrames->count()) {
            error = "--quality sets the level of a screenshot or a benchmark; it needs --screenshot FILE.png or "
                    "--bench-frames N (the game itself uses the level saved in its settings)";
            return false;
        }
        if (!ReadWhole(texts.quality, kQuality, window.quality, error)) return false;
    }
    // in the window a person drives unless asked otherwise; shots and benchmarks always watch
    bool &autopilot = request.settings.autopilot;
    // In the window the request's own default does not count: without --autopilot or
    // --no-autopilot the value becomes false.
    autopilot = given.autopilot->count() ? autopilot : false;
    // Comes after the switch has been read and overrules it, so --no-autopilot has no effect on a
    // screenshot or a benchmark.
    if (!window.screenshot.empty() || window.benchFrames > 0) autopilot = true;
    // Checked last, against the settled value: --user-model passes with --screenshot because the
    // line above has turned the autopilot on.
    return UserModelDriven(given, autopilot, error);
}

// CLI11 lumps unknown options and stray words together; say which is which.
void ReportExtras(const std::vector<std::string> &extras, std::ostream &err) {
    // Serves the extras that CLI11 itself reports, in the same words FindExtras uses. A lone "-"
    // counts as a stray word here as well.
    for (const std::string &word : extras) {
        if (word.size() > 1 && word.front() == '-')
            err << "zindar: unknown option " << Echo(word) << "\n";
        else
            err << "zindar: unexpected argument " << Echo(word) << " (the game takes options only)\n";
    }
}

// The content folder override lives for one run of the command line.
struct OverrideScope {
    // While this is false the destructor does nothing. Once it is set, the override is cleared on
    // every way out of RunCommandLine, an exception that unwinds through it included.
    bool set = false;
    ~OverrideScope() {
        if (set) Content::ContentDirectory::SetOverride("");
    }
};

int RunWindow(const CommandLineRequest &request, std::ostream &out, std::ostream &err) {
    // Copies, because the folders and several window fields are changed below while the request
    // stays as it was parsed.
    Content::MatchSettings settings = request.settings;
    WindowRequest window = request.window;
    const bool measured = !window.screenshot.empty() || window.benchFrames > 0;
    // These two states show the nickname screen, so the run is marked as a first start for them.
    window.firstStart = !window.screenshot.empty() && (window.screenshotState == ScreenState::Nickname ||
                                                       window.screenshotState == ScreenState::NicknameRefused);
    // shots and benchmarks play a fresh game of their own; a person plays theirs
    if (measured) {
        settings.dataFolder.clear();
        settings.cloudFolder.clear();
    }
    // Declared before the host and therefore destroyed after it, so the folder stays claimed until
    // the game has been taken down.
    Engine::FolderLock lock; // one game per data folder, for as long as this one plays
    // A measured run skips the claim, since it uses no player's folder, and so does not collide
    // with a game that is open on one.
    if (std::string error; !measured && !DataDirectory::Claim(request.settings.dataFolder, lock, error)) {
        err << "zindar: " << error << "\n";
        return 2;
    }
    window.vsync = !measured; // a benchmark draws as fast as it can
    window.sound = !measured;
    WindowHost host(settings, window);
    // Opening can fail after the claim; returning here releases the lock through its destructor.
    if (!host.Open(err)) return 1;
    // Three cases: with --at the given moment is passed, with neither --at nor --state the default
    // moment, and with --state alone no moment, so that the runner can wait for the state to show.
    if (!window.screenshot.empty())
        return ScreenshotRunner(host).Run(window.screenshot, window.screenshotState,
                                          window.screenshotAtGiven || !window.screenshotStateGiven
                                              ? std::optional<float>(window.screenshotAt)
                                              : std::nullopt,
                                          out, err);
    if (window.benchFrames > 0) {
        BenchmarkRunner::Result result;
        const int code = BenchmarkRunner(host).Run(window.benchFrames, result, err);
        // Only a run that ended well has figures to print; otherwise the reason, where there is
        // one, is already on the error stream.
        if (code == 0) BenchmarkRunner::Write(result, settings, window, out);
        return code;
    }
    return PlayRunner(host).Run(out, err);
}

} // namespace

// --- ParseCommandLine, RunCommandLine

bool ParseCommandLine(int argc, const char *const *argv, CommandLineRequest &request, int &exitCode, std::ostream &out,
                      std::ostream &err) {
    // Set up front, so each refusal below can simply return false. Help and version set it back to
    // 0, and the caller reads it only when the answer is false.
    exitCode = 2;
    CLI::App app{"Zindar: car-combat arena.", "zindar"};
    app.formatter(std::make_shared<PlainNames>());
    app.get_formatter()->column_width(32);
    app.set_help_flag("-h,--help", "print this help and exit");
    // The version text is joined at compile time from a macro, so the build has to define
    // ZINDAR_VERSION as a string.
    app.set_version_flag("--version", std::string("zindar ") + ZINDAR_VERSION, "print the version and exit");
    app.footer("Exit codes: 0 done, 1 no game content, a match that did not end, a failed tournament "
               "worker or a chart that could not be written, 2 a bad option value or a data folder in use "
               "by another copy of the game.");
    Texts texts;
    const Given given = AddOptions(app, texts, request);
    const std::vector<std::string> words = Words(argc, argv);
    // Every fault gets a line of its own, so several misspelled options can be put right in one
    // go.
    if (const std::vector<std::string> faults = FindExtras(app, words); !faults.empty()) {
        for (const std::string &fault : faults) err << "zindar: " << fault << "\n";
        err << kHint << "\n";
        return false;
    }
    // help wins over everything else on the line, even a word CLI11 would take as a value
    for (std::size_t i = 0; i < words.size() && words[i] != "--"; ++i) {
        // "--nickname -h" therefore prints the help and does not name the player "-h". The search
        // ends at a bare "--".
        if (words[i] == "-h" || words[i] == "--help") {
            out << app.help();
            exitCode = 0;
            return false;
        }
    }
    std::string error;
    // Has to come before app.parse, which would take the next option as the missing value, and
    // after the help search, so that help still answers a line with a gap in it.
    if (FindMissingValue(words, error)) {
        err << "zindar: " << error << "\n" << kHint << "\n";
        return false;
    }
    try {
        // From here on Texts, the switches in the request and the counts in Given are filled;
        // reading them earlier would find them empty.
        app.parse(std::vector<std::string>(words.rbegin(), words.rend())); // CLI11 takes them last first
    } catch (const CLI::CallForHelp &) {
        out << app.help();
        exitCode = 0;
        return false;
    } catch (const CLI::CallForVersion &e) {
        out << e.what() << "\n";
        exitCode = 0;
        return false;
    } catch (const CLI::ExtrasError &) {
        ReportExtras(app.remaining(), err);
        err << kHint << "\n";
        return false;
    } catch (const CLI::ParseError &e) {
        // ParseError is the base of the types caught above, so its handler has to stay last;
        // placed first it would report help and version as faults.
        err << "zindar: " << e.what() << "\n" << kHint << "\n";
        return false;
    }
    // ReadWindow runs only if ReadValues succeeded, so a single reason is left in error.
    if (!ReadValues(texts, given, request.settings, error) || !ReadWindow(texts, given, request, error)) {
        err << "zindar: " << error << "\n" << kHint << "\n";
        return false;
    }
    // a game keeps the player's files; a tournament's matches leave them alone
    if (request.settings.tournament == 0 && request.settings.dataFolder.empty()) {
        // An empty folder here means that --data-dir was not given, because ReadValues refuses an
        // empty name.
        const std::string folder = DataDirectory::Default();
        std::string reason;
        if (folder.empty())
            reason = "no home folder is known";
        else if (!DataDirectory::Prepare(folder, reason))
            reason = fmt::format("cannot use {}: {}", folder, reason);
        // The reason doubles as the verdict: it stays empty when the default folder is known and
        // could be prepared.
        if (!reason.empty()) {
            err << "zindar: the player's data folder: " << reason << "; give one with --data-dir DIR\n";
            return false;
        }
        // The default is recorded just as a given folder would be, both in the settings and as the
        // current folder of the process.
        request.settings.dataFolder = folder;
        Engine::DataFolder::SetCurrent(folder);
    }
    // Empty when the option was absent, and RunCommandLine then leaves its scope unset.
    request.settings.contentFolder = texts.contentDir;
    return true;
}

// Owns everything that lasts for one run: the request, the content override, the status line and
// the log hook. They are released in reverse order when the chosen runner returns its exit code.
int RunCommandLine(int argc, const char *const *argv, std::ostream &out, std::ostream &err) {
    CommandLineRequest request;
    int exitCode = 0;
    if (!ParseCommandLine(argc, argv, request, exitCode, out, err)) return exitCode;
    // the content folder is settled before any game object reads from it
    OverrideScope scope;
    std::string error;
    // A folder that fails this check ends the run with 1, the code for missing content, not with
    // the 2 of a bad option.
    if (!ContentCheck::Apply(request.settings.contentFolder, error)) {
        err << "zindar: " << error << "\n";
        return 1;
    }
    // Set only after Apply has succeeded and only when a folder was given, so a run without
    // --content-dir clears nothing.
    scope.set = !request.settings.contentFolder.empty();
    // only the process's own standard error is the terminal isatty looks at
    ProgressLine progress(err, &err == &std::cerr && ProgressLine::StandardErrorIsTerminal());
    // a warning shown mid-run takes a line of its own, not the end of the status line
    Engine::Log::SetBeforeShown([&progress] { progress.Clear(); });
    struct Unhook {
        // The hook refers to progress, so it has to be gone before progress is. Being declared
        // later, this object is destroyed first, whichever return is taken.
        ~Unhook() { Engine::Log::SetBeforeShown(nullptr); }
    } unhook;
    // Only the headless runner is handed the status line; a run in the window gets the two
    // streams.
    if (request.headless) return HeadlessRunner::Run(request.settings, out, err, &progress);
    return RunWindow(request, out, err);
}

} // namespace Zindar::App
