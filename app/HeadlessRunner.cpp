/*
 * Plays a batch of matches in one session and writes the standings, as a text table after each
 * match or as one JSON document at the end. The data folder is claimed before the session is
 * built, and the session is quit after the last match. The exit code is 0 on success, 1 when a
 * match did not end and 2 when the data folder is in use; a tournament answers with its own code.
 */
#include "app/HeadlessRunner.h"

#include "app/DataDirectory.h"
#include "app/FixedDecimals.h"
#include "app/HeadlessSession.h"
#include "app/ProgressLine.h"
#include "app/StandingsTable.h"
#include "app/Tournament.h"
#include "engine/core/Log.h"
#include "engine/files/FolderLock.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <ostream>
#include <utility>

namespace Zindar::App {

int HeadlessRunner::Run(const Content::MatchSettings &options, std::ostream &out, std::ostream &err,
                        ProgressLine *progress) {
    // Handed over before the log is quieted and the folder claimed, so neither is done here for a
    // tournament.
    if (options.tournament > 0) return Tournament::Run(options, out, err, progress);
    const auto wallStart = std::chrono::steady_clock::now(); // reported only, never read by the game
    Engine::Log::SetQuiet(true);
    // Declared before the session, so it is destroyed after it and outlives all play.
    Engine::FolderLock lock; // one game per data folder, for as long as this one plays
    if (std::string error; !DataDirectory::Claim(options.dataFolder, lock, error)) {
        err << "zindar: " << error << "\n";
        return 2;
    }
    // Lives outside the loop because the progress hook captures it by reference and reads the
    // current match number from it.
    int match = 1;
    // The hooks must be ready before the session that owns the world is built, so they see the
    // world through this pointer and report 0 seconds while it is null.
    Engine::World *world = nullptr; // set once the session exists
    HeadlessSession::Hooks hooks;
    if (progress) {
        // the line moves within a match too, which may take minutes of wall time
        hooks.onPlaySecond = [progress, &match, &options, &world](double) {
            progress->Update(match, options.matches, world ? world->TimeSinceStart() : 0.0);
        };
    }
    HeadlessSession session(options, std::move(hooks));
    world = &session.World();

    nlohmann::ordered_json report;
    report["seed"] = options.seed;
    report["matches"] = nlohmann::ordered_json::array();
    StandingsTable table;
    for (; match <= options.matches; ++match) {
        if (progress) progress->Update(match, options.matches, session.World().TimeSinceStart());
        HeadlessSession::MatchResult result;
        // This exit skips Quit. In JSON mode nothing has been written to `out` by then, while in
        // text mode the tables of earlier matches already stand.
        if (!session.PlayMatch(result)) {
            if (progress) progress->Clear();
            err << fmt::format("zindar: match {} of {} did not end\n", match, options.matches);
            return 1;
        }
        if (!options.json) {
            out << fmt::format("Match {}\n", match);
            table.Write(result.standings, out);
            continue;
        }
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const HeadlessSession::Row &row : result.standings) {
            nlohmann::ordered_json line;
            line["rank"] = row.rank;
            line["nickname"] = row.nickname;
            line["car"] = row.car;
            line["kills"] = row.kills;
            line["deaths"] = row.deaths;
            // The value is rounded as text and parsed back: 12.34 becomes "12.3" and is stored as
            // 12.3.
            line["damageDealt"] = FixedDecimals::Json(row.damageDealt, 1);
            line["coinsEarned"] = row.coinsEarned;
            rows.push_back(line);
        }
        report["matches"].push_back({{"match", match}, {"standings", rows}});
    }
    // the last standings are left by quit, which credits and saves the coins
    session.Quit();
    if (progress) progress->Clear();
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // Read after Quit, so the frames it ticks on the way to the menu are part of the totals. Both
    // formats use this one text and so agree on the two decimals.
    const std::string simulated = FixedDecimals::Text(world->TimeSinceStart(), 2);
    if (options.json) {
        report["summary"] = {{"simulatedSeconds", nlohmann::ordered_json::parse(simulated)},
                             {"frames", world->FrameCount()},
                             {"physicsSteps", world->FixedStepCount()},
                             {"wallSeconds", FixedDecimals::Json(wallSeconds, 3)}};
        // a nickname is any bytes; invalid UTF-8 is written as U+FFFD instead of throwing
        out << report.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    } else {
        out << fmt::format("Summary: simulated {} s, {} frames, {} physics steps, wall {} s\n", simulated,
                           world->FrameCount(), world->FixedStepCount(), FixedDecimals::Text(wallSeconds, 3));
    }
    return 0;
}

} // namespace Zindar::App
