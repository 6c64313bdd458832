#include "app/CommandLine.h"

#include "app/HeadlessRunner.h"

#include <CLI/CLI.hpp>

#include <ostream>

namespace Zindar::App {

int RunCommandLine(int argc, const char *const *argv, std::ostream &out, std::ostream &err) {
    CLI::App app{"Zindar: car-combat arena"};
    HeadlessRunner::Options options;
    bool headless = false;
    app.add_flag("--headless", headless, "run matches with no window and no sound");
    app.add_option("--seed", options.seed, "random seed of the run");
    app.add_option("--matches", options.matches, "matches to play; each after the first is a retry")
        ->check(CLI::Range(1, 100000));
    app.add_option("--players", options.players, "participants per match (default: the tuning's)")
        ->check(CLI::Range(1, 1000));
    app.add_option("--duration", options.duration, "match length in seconds (default: the tuning's)")
        ->check(CLI::Range(0.1f, 36000.0f));
    app.add_flag("--autopilot,!--no-autopilot", options.autopilot, "drive the user's pawn like a bot's");
    app.add_flag("--json", options.json, "one JSON document on standard output");
    app.add_option("--nickname", options.nickname, "the user's nickname");
    app.add_option("--data-dir", options.dataDir, "folder of the player's files");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp &e) {
        out << app.help();
        return 0;
    } catch (const CLI::ParseError &e) {
        err << "zindar: " << e.what() << "\nRun with --help for the options.\n";
        return 2;
    }
    // The window arrives with the renderer; until then the game runs headless.
    return HeadlessRunner::Run(options, out);
}

} // namespace Zindar::App
