#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Zindar::App {

// Plays the matches 1 ... n of a tournament in forked worker processes and
// hands their lines to the parent. Worker w (from 0) plays the matches
// w + 1, w + 1 + jobs, ... in order and writes one line per match to its
// pipe. The parent reads all pipes as lines arrive. A worker that exits
// early, dies, sends a line the parent refuses, or sends more or fewer
// lines than it has matches ends the run with an error; the other workers
// are then killed, so the run never hangs on them or leaves them behind.
class TournamentWorkers {
public:
    static constexpr int kMostJobs = 256;
    static constexpr std::size_t kLongestLine = 64u << 20; // bytes; past it a worker is sending garbage

    // In a worker: plays `match` and sets its line (no line break). False
    // when the match failed; the worker then sends the line and stops.
    using Play = std::function<bool(int match, std::string &line)>;
    // In the parent: a line from worker `worker` for `match`, the next of
    // its matches. False with the reason refuses it and ends the run.
    using Receive = std::function<bool(int worker, int match, std::string_view line, std::string &error)>;
    // In the parent, about four times a second while it waits.
    using Idle = std::function<void()>;

    // Call before any game object exists: each worker is a copy of this
    // process. Answers false with the reason when a worker failed.
    static bool Run(int matches, int jobs, const Play &play, const Receive &receive, const Idle &idle,
                    std::string &error);

    // The worker that plays `match` and the matches it plays.
    static int WorkerOf(int match, int jobs) { return (match - 1) % jobs; }
    static int MatchesOf(int worker, int matches, int jobs) {
        return worker < matches ? (matches - worker - 1) / jobs + 1 : 0;
    }
};

} // namespace Zindar::App
