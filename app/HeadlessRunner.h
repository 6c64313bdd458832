#pragma once

#include "content/MatchSettings.h"

#include <iosfwd>

namespace Zindar::App {

class ProgressLine;

// Plays whole matches with no window and no sound through the real match
// flow, with deterministic 1/60 s frames, and reports the standings: the
// settings' seed, matches (each after the first a retry) and json.
class HeadlessRunner {
public:
    // Writes the report to `out` and a failure to `err`; `progress`, when
    // given, is updated between matches. A tournament goes to Tournament::Run.
    // Answers the process exit code.
    static int Run(const Content::MatchSettings &settings, std::ostream &out, std::ostream &err,
                   ProgressLine *progress = nullptr);
};

} // namespace Zindar::App
