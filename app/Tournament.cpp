/*
 * Plays a run of seeded matches and folds their records into one balance report. With one job the
 * matches are played here in a loop; with more, forked workers play them and send each record back
 * as a line of JSON. Either way the record is read back from its line, checked against the
 * expected match number and passed to a collector that feeds the report in match order. The report
 * is finished once the last record is in, then written as JSON or text, and the chart comes last.
 */
#include "app/Tournament.h"

#include "app/BalanceReport.h"
#include "app/HeadlessSession.h"
#include "app/MatchRecord.h"
#include "app/MatchStatistics.h"
#include "app/ProgressLine.h"
#include "app/ReportChart.h"
#include "app/TournamentWorkers.h"
#include "content/ArenaLayout.h"
#include "content/ArenaScene.h"
#include "content/ContentDirectory.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <ostream>
#include <sched.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace Zindar::App {

namespace {

constexpr std::string_view kFailure = "{\"failure\":"; // how a worker's line about a failed match begins
constexpr std::size_t kShownLine = 60;                 // bytes of a refused line repeated in the error

// Records arrive in any order; the report takes them in match order, so
// its sums come out the same whatever the job count.
class InOrder {
public:
    explicit InOrder(BalanceReport &report) : _report(report) {}

    void Take(MatchRecord record) {
        _played += record.playSeconds;
        ++_received;
        _waiting.emplace(record.match, std::move(record));
        // Hands on the unbroken run that starts at _next. If matches 2 and 3 arrive first they
        // wait; match 1 then releases all three and leaves _next at 4.
        for (auto next = _waiting.find(_next); next != _waiting.end(); next = _waiting.find(_next)) {
            _report.Add(next->second);
            _waiting.erase(next);
            ++_next;
        }
    }
    int Received() const { return _received; }
    double PlayedSeconds() const { return _played; }

private:
    BalanceReport &_report;
    std::map<int, MatchRecord> _waiting;
    // The match the report takes next; those below it have been added already.
    int _next = 1;
    int _received = 0;
    double _played = 0.0;
};

// Quotes the start of a line for an error message. Bytes outside printable ASCII become '?', so
// one multi-byte character shows as several marks; a line of 61 bytes shows its first 60 and then
// "...".
std::string Shown(std::string_view line) {
    std::string shown(line.substr(0, kShownLine));
    for (char &c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    return "'" + shown + (line.size() > kShownLine ? "...'" : "'");
}

std::string FailureLine(int match, int matches) {
    // dump() puts no spaces into the object, so the line begins with exactly the kFailure prefix
    // that ReadRecord tests for. The key has to stay the same in both places.
    return nlohmann::json({{"failure", fmt::format("match {} of {} did not end", match, matches)}}).dump();
}

// The figures of a record read back from its line, as the parent of a
// worker would see them.
bool ReadRecord(std::string_view line, int match, MatchRecord &record, std::string &error) {
    if (line.starts_with(kFailure)) {
        // The last argument turns exceptions off: text that does not parse gives a value that is
        // no object, and the line goes on to the record reader below.
        const nlohmann::json failure = nlohmann::json::parse(line.begin(), line.end(), nullptr, false);
        const auto text = failure.is_object() ? failure.find("failure") : failure.end();
        if (text != failure.end() && text->is_string()) {
            error = text->get<std::string>();
            return false;
        }
    }
    std::string reason;
    if (!MatchRecord::FromJsonLine(line, record, reason)) {
        error = fmt::format("not a match record ({}): {}", reason, Shown(line));
        return false;
    }
    // The expected number comes from the caller's own count, so a readable record that arrives out
    // of turn is refused instead of being added.
    if (record.match != match) {
        error = fmt::format("the record is for match {}", record.match);
        return false;
    }
    return true;
}

} // namespace

// The seed follows from the match number alone, with no running state, so a worker can start at
// any match. The arithmetic wraps modulo 2^64. Two matches of one tournament cannot get the same
// seed: the odd multiplier keeps their starting values apart, and each later step is reversible.
std::uint64_t Tournament::MatchSeed(std::uint64_t seed, int match) {
    std::uint64_t z = seed + static_cast<std::uint64_t>(match) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Tournament::DefaultJobs(int matches) {
    cpu_set_t set;
    int cores = 0;
    // If the mask cannot be read, the count of online cores stands in for it. With 8 cores and 3
    // matches the answer is 3; a count of zero or less ends up as 1.
    if (sched_getaffinity(0, sizeof set, &set) == 0) cores = CPU_COUNT(&set);
    if (cores <= 0) cores = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    return std::clamp(std::min(cores, matches), 1, TournamentWorkers::kMostJobs);
}

bool Tournament::PlayMatch(const Content::MatchSettings &options, int match, MatchStatistics &statistics,
                           std::function<void(double)> onPlaySecond) {
    // each match in a private folder of its own, signed up afresh
    Content::MatchSettings session = options;
    session.seed = MatchSeed(options.seed, match);
    session.nicknameGiven = false;
    session.dataFolder.clear();
    session.cloudFolder.clear();
    HeadlessSession game(session, {std::move(onPlaySecond), &statistics});
    HeadlessSession::MatchResult result;
    if (!game.PlayMatch(result)) return false;
    // Stamped before the caller turns the record into its line, because ReadRecord compares this
    // number with the one it expects.
    statistics.Record().match = match;
    return true;
}

int Tournament::Run(const Content::MatchSettings &options, std::ostream &out, std::ostream &err,
                    ProgressLine *progress) {
    Engine::Log::SetQuiet(true);
    const int matches = std::clamp(options.tournament, 1, kMostMatches);
    // A requested 8 jobs for 3 matches become 3, so no worker starts without a match to play.
    const int jobs = options.jobs > 0 ? std::clamp(options.jobs, 1, std::min(matches, TournamentWorkers::kMostJobs))
                                      : DefaultJobs(matches);
    std::string error;
    // Checked before the first match, so an unusable path costs no playing time.
    if (!options.reportChart.empty() && !ReportChart::CheckTarget(options.reportChart, error)) {
        err << "zindar: --report-chart: " << error << "\n";
        return 2;
    }

    BalanceReport report(options.seed);
    report.SetPlayedWith(Content::DifficultyTuning::Name(options.DifficultyOrNormal()),
                         options.autopilot ? Content::DifficultyTuning::Name(options.userModel) : "nobody");
    InOrder records(report);
    MatchStatistics statistics; // made before any worker, so each has its own copy
    if (jobs == 1) {
        std::string line;
        for (int match = 1; match <= matches; ++match) {
            auto onPlaySecond = [&](double seconds) {
                // PlayedSeconds covers finished matches only, so the time of the running one is
                // added on top.
                if (progress) progress->Update(match, matches, records.PlayedSeconds() + seconds);
            };
            if (!PlayMatch(options, match, statistics, onPlaySecond)) {
                if (progress) progress->Clear();
                err << fmt::format("zindar: match {} of {} did not end\n", match, matches);
                return 1;
            }
            // through the line, as from a worker, so one job and many give the same figures
            line = statistics.Record().ToJsonLine();
            MatchRecord record;
            if (!ReadRecord(line, match, record, error)) {
                err << fmt::format("zindar: match {}: {}\n", match, error);
                return 1;
            }
            records.Take(std::move(record));
        }
    } else {
        // the workers are copies of this process: built here, the arena's mesh is built once for all
        Content::ArenaScene::PrepareNavigation(
            Content::ArenaLayout::Load(Content::ContentDirectory::Find() + "/arenas/" + options.arena));
        // Emptied before the fork, so that no worker inherits a copy of pending output.
        out.flush();
        err.flush();
        auto play = [&](int match, std::string &line) {
            if (!PlayMatch(options, match, statistics)) {
                line = FailureLine(match, matches);
                return false;
            }
            line = statistics.Record().ToJsonLine();
            return true;
        };
        // Runs in the parent, the one process whose collector and report are filled. For a failure
        // line the worker's own text becomes the reason.
        auto receive = [&](int, int match, std::string_view line, std::string &reason) {
            MatchRecord record;
            if (!ReadRecord(line, match, record, reason)) return false;
            records.Take(std::move(record));
            return true;
        };
        auto idle = [&] {
            // Several matches run at once, so the number shown is the records received plus one,
            // held at the total when all are in.
            if (progress) progress->Update(std::min(records.Received() + 1, matches), matches, records.PlayedSeconds());
        };
        if (!TournamentWorkers::Run(matches, jobs, play, receive, idle, error)) {
            if (progress) progress->Clear();
            err << "zindar: " << error << "\n";
            return 1;
        }
    }
    if (progress) progress->Clear();

    // Reached only after every match was taken, so nothing is left waiting in the collector.
    report.Finish();
    if (options.json)
        report.WriteJson(out);
    else
        report.WriteText(out);
    // The report is already out by now; a chart that fails changes the exit code only.
    if (!options.reportChart.empty() && !ReportChart::Write(report, options.reportChart, error)) {
        err << "zindar: --report-chart: " << error << "\n";
        return 1;
    }
    return 0;
}

} // namespace Zindar::App
