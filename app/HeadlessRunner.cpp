#include "app/HeadlessRunner.h"

#include "app/HeadlessSession.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <ostream>

namespace Zindar::App {

namespace {

// Floats are printed with fixed decimals so the output is the same byte for
// byte on every run with the same seed.
std::string Fixed(double value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }

} // namespace

int HeadlessRunner::Run(const Options &options, std::ostream &out) {
    const auto wallStart = std::chrono::steady_clock::now(); // reported only, never read by the game
    Engine::Log::SetQuiet(true);
    HeadlessSession::Options sessionOptions;
    sessionOptions.seed = options.seed;
    sessionOptions.players = options.players;
    sessionOptions.duration = options.duration;
    sessionOptions.autopilot = options.autopilot;
    sessionOptions.nickname = options.nickname;
    HeadlessSession session(sessionOptions);

    nlohmann::ordered_json report;
    report["seed"] = options.seed;
    report["matches"] = nlohmann::ordered_json::array();
    for (int match = 1; match <= options.matches; ++match) {
        HeadlessSession::MatchResult result;
        if (!session.PlayMatch(result)) {
            Engine::Log::Error("match {} did not end", match);
            return 1;
        }
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        if (!options.json) {
            out << fmt::format("Match {}\n", match);
            out << fmt::format("{:>4}  {:<16} {:<10} {:>5} {:>6} {:>9} {:>6}\n", "Rank", "Nickname", "Car", "Kills",
                               "Deaths", "Damage", "Coins");
        }
        for (const HeadlessSession::Row &row : result.standings) {
            if (options.json) {
                nlohmann::ordered_json line;
                line["rank"] = row.rank;
                line["nickname"] = row.nickname;
                line["car"] = row.car;
                line["kills"] = row.kills;
                line["deaths"] = row.deaths;
                line["damageDealt"] = nlohmann::ordered_json::parse(Fixed(row.damageDealt, 1));
                line["coinsEarned"] = row.coinsEarned;
                rows.push_back(line);
            } else {
                out << fmt::format("{:>4}  {:<16} {:<10} {:>5} {:>6} {:>9} {:>6}\n", row.rank, row.nickname, row.car,
                                   row.kills, row.deaths, Fixed(row.damageDealt, 1), row.coinsEarned);
            }
        }
        report["matches"].push_back({{"match", match}, {"standings", rows}});
    }
    Engine::World &world = session.World();
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const std::string simulated = Fixed(world.TimeSinceStart(), 2);
    if (options.json) {
        report["summary"] = {{"simulatedSeconds", nlohmann::ordered_json::parse(simulated)},
                             {"frames", world.FrameCount()},
                             {"physicsSteps", world.FixedStepCount()},
                             {"wallSeconds", nlohmann::ordered_json::parse(Fixed(wallSeconds, 3))}};
        out << report.dump() << "\n";
    } else {
        out << fmt::format("Summary: simulated {} s, {} frames, {} physics steps, wall {} s\n", simulated,
                           world.FrameCount(), world.FixedStepCount(), Fixed(wallSeconds, 3));
    }
    return 0;
}

} // namespace Zindar::App
