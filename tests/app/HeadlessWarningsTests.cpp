// The game run as a program: what a headless run prints on standard error
// when something it reads is damaged, and that standard output stays its
// report alone.
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Finished {
    // Stays -1 when the fork or the wait fails or a signal ends the program, so a crash can never
    // pass for a normal exit.
    int code = -1;
    std::string out;
    std::string err;
};

// Takes the bytes as they are, with no line-end translation. A file that cannot be opened gives an
// empty string and no error.
std::string ReadFile(const fs::path &path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the game with `args`, its two outputs into files beside `folder`'s contents.
Finished Game(const fs::path &folder, const std::vector<std::string> &args) {
    // Both names are the same for every run in one folder, so a later run overwrites the files.
    // Earlier results are unaffected because their text was already copied into their own
    // Finished.
    const fs::path out = folder / "stdout.txt";
    const fs::path err = folder / "stderr.txt";
    std::vector<std::string> words = {ZINDAR_GAME_BINARY};
    words.insert(words.end(), args.begin(), args.end());
    // These pointers lead into the strings of `words`, which must therefore not change or go away
    // before execv. The closing null marks the end of the list.
    std::vector<char *> argv;
    for (std::string &word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // Opened in the child, after the fork, so the test program's own two outputs stay where
        // they were.
        const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // _exit, unlike exit, runs no exit handlers and flushes no buffers that the fork copied
        // from the test program. 127 is what a shell reports for a command it could not start.
        if (outFd < 0 || errFd < 0 || dup2(outFd, 1) < 0 || dup2(errFd, 2) < 0) _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    Finished run;
    int status = 0;
    // The exit status means something only after a normal exit. Waiting here also ensures that the
    // program has ended before its two files are read.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) run.code = WEXITSTATUS(status);
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
}

// Counts matches that do not overlap: "aa" in "aaaa" is found at 0 and at 2, which makes 2. `part`
// must not be empty, since the search moves on by its length.
int CountOf(const std::string &text, const std::string &part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// Counts line ends, so a last line without one is left out: "a\nb" gives 1.
int Lines(const std::string &text) { return CountOf(text, "\n"); }

// A copy of the game's content to damage.
fs::path CopyContent(const fs::path &folder) {
    const fs::path content = folder / "content";
    // The content lies beside the folder that holds the program: for /x/bin/game it is /x/content.
    // Copying twice into one folder would throw on the files already there, so each test copies
    // once into its own scratch folder.
    fs::copy(fs::path(ZINDAR_GAME_BINARY).parent_path().parent_path() / "content", content,
             fs::copy_options::recursive);
    return content;
}

void Write(const fs::path &path, const std::string &text) {
    // Removing first makes a new file instead of writing into the copied one, which may have come
    // over read-only. Removing a path that does not exist is no error, so this also creates files;
    // the parent folder must already exist.
    fs::remove(path);
    // The unnamed stream closes at the end of this statement, so the text is complete before a
    // game is started on it.
    std::ofstream(path, std::ios::binary) << text;
}

// Who played in each match and with which car, in standings order.
std::vector<std::string> Participants(const std::string &json) {
    std::vector<std::string> found;
    // Both parse and at() throw on a report of another shape, which fails the calling test instead
    // of yielding a short list.
    const nlohmann::json report = nlohmann::json::parse(json);
    for (const auto &match : report.at("matches"))
        for (const auto &row : match.at("standings"))
            found.push_back(row.at("nickname").get<std::string>() + " / " + row.at("car").get<std::string>());
    return found;
}

} // namespace

TEST(HeadlessWarnings, EachDamagedThingReachesStandardErrorAsOneLineAndStandardOutputStaysJson) {
    Zindar::Testing::ScratchFolder scratch;
    const fs::path content = CopyContent(scratch.path);
    const fs::path data = scratch.path / "data";
    fs::create_directories(data);
    Write(data / "savedata.sav", "{ not json");
    // Sound JSON with one member of the wrong type, unlike the save above, which does not parse at
    // all.
    Write(data / "preferences.sav", R"({"MusicVolume": "loud"})");
    Write(content / "tuning" / "game_mode.json", "[1, 2]");
    nlohmann::json sedan = nlohmann::json::parse(ReadFile(content / "tuning" / "cars" / "sedan.json"));
    // The sedan's file stays well formed; only its identifier now repeats the bus's, so the
    // complaint must come from comparing cars and not from reading one.
    sedan["guid"] = nlohmann::json::parse(ReadFile(content / "tuning" / "cars" / "bus.json"))["guid"];
    Write(content / "tuning" / "cars" / "sedan.json", sedan.dump());

    const Finished run = Game(scratch.path, {"--headless", "--json", "--matches", "3", "--duration", "1", "--players",
                                             "3", "--data-dir", data.string(), "--content-dir", content.string()});
    ASSERT_EQ(run.code, 0) << run.err;
    // accept takes the whole text as one JSON value, so a stray warning before or after the report
    // fails here.
    EXPECT_TRUE(nlohmann::json::accept(run.out)) << "standard output is the report alone:\n" << run.out;
    // Only fragments, because the full lines carry paths that change with the scratch folder.
    const std::string expected[] = {
        "savedata.sav' is not a readable JSON object",           // the save kept aside
        "preferences.sav': \"MusicVolume\" is not a number",     // a damaged member
        "game_mode.json: not a JSON object; using the defaults", // a content default
        "sedan.json: car identifier '3f1c0a52-6d0e-4f51-9a57-1b7e2c41a002' is already the identifier "
        "of ", // a twin
    };
    for (const std::string &line : expected) EXPECT_EQ(CountOf(run.err, line), 1) << line << " once, in:\n" << run.err;
    // Each of the four fragments was found once; a total of four lines leaves no room for any
    // other output.
    EXPECT_EQ(Lines(run.err), 4) << "one line each, nothing else (no information lines):\n" << run.err;
}

TEST(HeadlessWarnings, ARepeatedWarningIsShownOnceAndACleanRunPrintsNothing) {
    Zindar::Testing::ScratchFolder scratch;
    const fs::path content = CopyContent(scratch.path);
    const Finished clean = Game(scratch.path, {"--headless", "--tournament", "2", "--jobs", "1", "--duration", "1",
                                               "--players", "2", "--content-dir", content.string()});
    ASSERT_EQ(clean.code, 0) << clean.err;
    EXPECT_EQ(clean.err, "") << "the shipped game warns of nothing";

    // every match of a tournament reads the tuning again
    Write(content / "tuning" / "bot.json", "");
    // Three matches one after another in a single job: a warning given per match would appear
    // three times.
    const Finished damaged = Game(scratch.path, {"--headless", "--tournament", "3", "--jobs", "1", "--duration", "1",
                                                 "--players", "2", "--content-dir", content.string()});
    ASSERT_EQ(damaged.code, 0) << damaged.err;
    EXPECT_EQ(CountOf(damaged.err, "bot.json: not a JSON object"), 1) << damaged.err;
    EXPECT_EQ(Lines(damaged.err), 1) << damaged.err;
    // and so does every worker of a spread tournament
    const Finished spread = Game(scratch.path, {"--headless", "--tournament", "4", "--jobs", "3", "--duration", "1",
                                                "--players", "2", "--content-dir", content.string()});
    ASSERT_EQ(spread.code, 0) << spread.err;
    EXPECT_EQ(CountOf(spread.err, "bot.json: not a JSON object"), 1) << spread.err;
    EXPECT_EQ(Lines(spread.err), 1) << spread.err;
}

// The built-in defaults are the shipped tuning: a damaged file plays the shipped game, the same bots in the
// same cars to the same standings.
TEST(HeadlessWarnings, ADamagedTuningFilePlaysTheShippedGame) {
    Zindar::Testing::ScratchFolder scratch;
    const fs::path content = CopyContent(scratch.path);
    const std::vector<std::string> args = {"--headless", "--json", "--seed",        "11",
                                           "--duration", "20",     "--content-dir", content.string()};
    // Each run gets a data folder of its own, so nothing one run saves can reach the next. The
    // seed and the content folder are shared, which leaves the damaged file as the only intended
    // difference.
    auto play = [&](const std::string &name) {
        std::vector<std::string> all = args;
        all.insert(all.end(), {"--data-dir", (scratch.path / name).string()});
        return Game(scratch.path, all);
    };
    const Finished shipped = play("shipped");
    ASSERT_EQ(shipped.code, 0) << shipped.err;
    const std::vector<std::string> participants = Participants(shipped.out);
    ASSERT_EQ(participants.size(), 10u) << "the shipped game mode's ten";
    const nlohmann::json shippedStandings = nlohmann::json::parse(shipped.out)["matches"];

    // `logged` tells two kinds of damage apart: "(" follows when the text does not parse, as with
    // "" or "{", and ";" when it parses to something other than an object, as with 7 or [10].
    const struct {
        const char *file;
        const char *text;
        const char *logged;
    } cases[] = {
        {"game_mode.json", "", "game_mode.json: not a JSON object ("},
        {"game_mode.json", "[10]", "game_mode.json: not a JSON object;"},
        {"game_mode.json", "\xFF\xFE\x00\x01", "game_mode.json: not a JSON object ("},
        {"game_mode.json", "{\"playerCount\": \"ten\"}", "game_mode.json: member 'playerCount' must be"},
        {"bot.json", "\"fast\"", "bot.json: not a JSON object;"},
        {"cannon.json", "{", "cannon.json: not a JSON object ("},
        {"machine_gun.json", "", "machine_gun.json: not a JSON object ("},
        {"saw_blade.json", "7", "saw_blade.json: not a JSON object;"},
        {"ram.json", "", "ram.json: not a JSON object ("},
        {"shield.json", "", "shield.json: not a JSON object ("},
        {"armor.json", "", "armor.json: not a JSON object ("},
        {"repair_kit.json", "", "repair_kit.json: not a JSON object ("},
    };
    int played = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " = '" + c.text + "'");
        const fs::path file = content / "tuning" / c.file;
        const std::string original = ReadFile(file);
        Write(file, c.text);
        const Finished damaged = play("damaged" + std::to_string(++played));
        // Put back before the checks, since a failed ASSERT leaves the test and the next case must
        // find only its own file damaged.
        Write(file, original);
        ASSERT_EQ(damaged.code, 0) << damaged.err;
        EXPECT_EQ(Participants(damaged.out), participants);
        // Compares the complete match entries and not just names and cars, so a default that
        // differs from the shipped value shows as soon as it alters a result.
        EXPECT_EQ(nlohmann::json::parse(damaged.out)["matches"], shippedStandings);
        EXPECT_NE(damaged.err.find(c.logged), std::string::npos) << damaged.err;
        EXPECT_EQ(Lines(damaged.err), 1) << damaged.err;
    }
}

// Every car file damaged: the cars keep one identifier between them, so one stays in the game and everyone
// drives it, each twin named once.
TEST(HeadlessWarnings, WithEveryCarFileDamagedTheGameStillPlaysWithOneCar) {
    Zindar::Testing::ScratchFolder scratch;
    const fs::path content = CopyContent(scratch.path);
    for (const char *car : {"angkot", "bus", "foodtruck", "jeep", "sedan", "tuktuk"})
        Write(content / "tuning" / "cars" / (std::string(car) + ".json"), "");
    const Finished run = Game(scratch.path, {"--headless", "--json", "--duration", "2", "--data-dir",
                                             (scratch.path / "data").string(), "--content-dir", content.string()});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> participants = Participants(run.out);
    ASSERT_EQ(participants.size(), 10u);
    for (const std::string &who : participants) EXPECT_TRUE(who.ends_with(" / angkot")) << who;
    // The sums: six empty files give six lines, the five cars after angkot each give one about the
    // shared identifier, and 6 + 5 makes the 11 lines checked last.
    EXPECT_EQ(CountOf(run.err, ": not a JSON object ("), 6) << run.err;
    EXPECT_EQ(
        CountOf(run.err, "is already the identifier of " + (content / "tuning" / "cars" / "angkot.json").string()), 5)
        << run.err;
    EXPECT_EQ(Lines(run.err), 11) << run.err;
}
