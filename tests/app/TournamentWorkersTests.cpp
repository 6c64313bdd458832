/*
 * Runs small batches of matches through TournamentWorkers::Run, which plays them in child
 * processes and hands their result lines to a callback in the parent. In place of real matches the
 * tests send lines with the match number and the process id, so who played what can be read back.
 * One test follows a good run from end to end; the other breaks a worker in several ways and
 * checks the error text and that no child remains.
 */
#include "app/TournamentWorkers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using Zindar::App::TournamentWorkers;

namespace {

// True when this process has no child left, finished or not.
bool NoChildLeft() {
    // With WNOHANG waitpid returns 0 while children still run and a pid when it collects a
    // finished one, so only -1 with ECHILD proves there are none. A finished child found here is
    // reaped by the check itself.
    int status = 0;
    return waitpid(-1, &status, WNOHANG) == -1 && errno == ECHILD;
}

std::string LineFor(int match) { return "match " + std::to_string(match) + " from " + std::to_string(getpid()); }

} // namespace

TEST(TournamentWorkers, EveryMatchIsPlayedOnceInItsWorkerAndReachesTheParent) {
    const int matches = 7;
    const int jobs = 3;
    std::map<int, std::string> lines; // by match
    std::set<std::string> workerPids[jobs];
    int idles = 0;
    std::string error;
    const bool ok = TournamentWorkers::Run(
        matches, jobs,
        [](int match, std::string &line) {
            // Runs in the worker's process, so the line is what gets back; a change to a captured
            // variable would stay in the child.
            line = LineFor(match);
            return true;
        },
        [&](int worker, int match, std::string_view line, std::string &) {
            EXPECT_EQ(worker, TournamentWorkers::WorkerOf(match, jobs));
            EXPECT_TRUE(lines.emplace(match, std::string(line)).second) << "match " << match << " twice";
            // The marker is six characters long: "match 4 from 812" gives "812".
            workerPids[worker].insert(std::string(line.substr(line.find(" from ") + 6)));
            return true;
        },
        [&] { ++idles; }, error);
    ASSERT_TRUE(ok) << error;
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(matches));
    for (const auto &[match, line] : lines)
        EXPECT_EQ(line.substr(0, line.find(" from ")), "match " + std::to_string(match));
    std::set<std::string> pids;
    for (int worker = 0; worker < jobs; ++worker) {
        EXPECT_EQ(workerPids[worker].size(), 1u) << "worker " << worker << " is one process";
        pids.insert(workerPids[worker].begin(), workerPids[worker].end());
    }
    EXPECT_EQ(pids.size(), static_cast<std::size_t>(jobs)) << "one process per worker";
    EXPECT_EQ(pids.count(std::to_string(getpid())), 0u) << "nothing is played in the parent";
    EXPECT_GE(idles, 1);
    EXPECT_TRUE(NoChildLeft());
    // Matches are dealt in turn: worker 0 has 1, 4 and 7, worker 2 has 3 and 6.
    EXPECT_EQ(TournamentWorkers::MatchesOf(0, matches, jobs), 3);
    EXPECT_EQ(TournamentWorkers::MatchesOf(2, matches, jobs), 2);
}

TEST(TournamentWorkers, AWorkerThatFailsEndsTheRunWithAClearErrorAndNoneIsLeftBehind) {
    const struct {
        const char *meaning;
        std::function<bool(int, std::string &)> play;
        std::function<bool(std::string_view, std::string &)> receive; // none: every line is taken
        const char *error;
    } cases[] = {
        {"killed",
         [](int match, std::string &line) {
             // Match 2 is the first of its worker's matches (2 and 5), so nothing has been sent.
             // The error texts number workers from 1, while the callbacks number them from 0.
             if (match == 2) raise(SIGKILL);
             line = LineFor(match);
             return true;
         },
         nullptr, "worker 2 of 3 (matches from 2, every 3) was killed by signal 9 (Killed) (0 of its 2 matches sent)"},
        {"gone quietly",
         [](int match, std::string &line) {
             // Exit code 0 looks like success, so the loss shows only in the count: match 2 was
             // sent, match 5 was not.
             if (match == 5) _exit(0);
             line = LineFor(match);
             return true;
         },
         nullptr, "worker 2 of 3 (matches from 2, every 3) ended after 1 of its 2 matches"},
        {"garbage",
         [](int match, std::string &line) {
             line = match == 3 ? "\x01\x02 garbage" : LineFor(match);
             return true;
         },
         [](std::string_view line, std::string &reason) {
             if (line.starts_with("match ")) return true;
             reason = "not a match record";
             return false;
         },
         "worker 3 of 3 (matches from 3, every 3), match 3: not a match record"},
        {"a failed match",
         [](int match, std::string &line) {
             line = LineFor(match);
             // This worker has 1, 4 and 7. The failed match 4 still counts as sent, which makes 2
             // of 3.
             return match != 4;
         },
         nullptr, "worker 1 of 3 (matches from 1, every 3) stopped at a match that failed (2 of its 3 matches sent)"},
        {"two lines for one match",
         [](int match, std::string &line) {
             // Match 6 is its worker's last, so the extra newline makes three lines for two
             // matches.
             line = LineFor(match) + (match == 6 ? "\nagain" : "");
             return true;
         },
         nullptr, "worker 3 of 3 (matches from 3, every 3) sent more lines than it has matches"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meaning);
        const auto start = std::chrono::steady_clock::now();
        std::string error;
        const bool ok = TournamentWorkers::Run(
            7, 3, c.play,
            [&c](int, int, std::string_view line, std::string &reason) {
                return c.receive ? c.receive(line, reason) : true;
            },
            nullptr, error);
        EXPECT_FALSE(ok);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_TRUE(NoChildLeft()) << "every worker was reaped";
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << "no hang";
    }
}
