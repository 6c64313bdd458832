#pragma once

#include "content/DifficultyTuning.h"

#include <cstdint>
#include <iosfwd>
#include <string>

namespace Zindar::App {

class ProgressLine;

// Plays whole matches with no window and no sound through the real match
// flow, with deterministic 1/60 s frames, and reports the standings.
class HeadlessRunner {
public:
    struct Options {
        std::uint64_t seed = 0;
        int matches = 1;       // 1 … 100000
        int players = 0;       // 0: the tuning's participant count
        float duration = 0.0f; // seconds; 0: the tuning's match length
        bool autopilot = true; // the user's pawn is driven like a bot's
        bool json = false;
        std::string nickname = "Player";
        bool nicknameGiven = false; // renames a saved player
        std::string dataDir;  // already checked; empty: the default folder, made when first used
        std::string cloudDir; // already checked; empty: beside the data folder
        int tournament = 0;  // 1 ... 100000 independent matches and a balance report; 0: none
        int jobs = 0;        // processes of a tournament, 1 ... 256; 0: one per core
        std::string reportChart; // SVG file of a tournament's report; empty: none
        Content::DifficultyTuning::Level difficulty = Content::DifficultyTuning::Level::Normal;
        bool difficultyGiven = false; // the window otherwise plays the stored choice
        Content::DifficultyTuning::UserModel userModel = Content::DifficultyTuning::UserModel::Bot;
    };

    // Writes the report to `out` and a failure to `err`; `progress`, when
    // given, is updated between matches. A tournament goes to Tournament::Run.
    // Answers the process exit code.
    static int Run(const Options &options, std::ostream &out, std::ostream &err,
                   ProgressLine *progress = nullptr);
};

} // namespace Zindar::App
