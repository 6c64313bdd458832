#pragma once

#include "content/MatchSettings.h"

#include <cstdint>
#include <functional>
#include <iosfwd>

namespace Zindar::App {

class MatchStatistics;
class ProgressLine;

// Independent matches, each in a fresh headless session, summed up in a
// balance report. Match k (from 1) is seeded with MatchSeed(seed, k), so a
// match plays the same whichever process plays it and whatever the job
// count: the report is the same byte for byte.
class Tournament {
public:
    static constexpr int kMostMatches = 100000;

    // The k-th output of a SplitMix64 generator started at `seed`:
    // the SplitMix64 finaliser of seed + k * 0x9E3779B97F4A7C15.
    static std::uint64_t MatchSeed(std::uint64_t seed, int match);

    // One per core this process may run on, at most one per match and kMostJobs.
    static int DefaultJobs(int matches);

    // Plays `match` in a fresh session watched by `statistics`, whose record
    // then holds it. False when the match did not end.
    static bool PlayMatch(const Content::MatchSettings &settings, int match, MatchStatistics &statistics,
                          std::function<void(double)> onPlaySecond = {});

    // Plays settings.tournament matches over settings.jobs processes (0: the
    // default), writes the report to `out` (JSON with settings.json) and the
    // chart to settings.reportChart when given. Answers the exit code: 0 done,
    // 1 a match that did not end, a failed worker or a chart that could not
    // be written, 2 a chart path that cannot be used.
    static int Run(const Content::MatchSettings &settings, std::ostream &out, std::ostream &err,
                   ProgressLine *progress = nullptr);
};

} // namespace Zindar::App
