#include "app/HeadlessRunner.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char **argv) {
    CLI::App app{"Zindar: car-combat arena"};
    Zindar::App::HeadlessRunner::Options options;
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
    } catch (const CLI::ParseError &e) {
        const int code = app.exit(e);
        return e.get_exit_code() == 0 ? 0 : (code == 0 ? 0 : 2);
    }
    // The window arrives with the renderer; until then the game runs headless.
    return Zindar::App::HeadlessRunner::Run(options, std::cout);
}
