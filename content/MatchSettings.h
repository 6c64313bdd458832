#pragma once

#include "content/DifficultyTuning.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zindar::Content {

// What one run of the game is asked to play: read once from the command line
// (or set by a test or a tool) and held by the game's bootstrap. What only a
// window asks for (its size, a shot, a benchmark) is the app's WindowRequest.
struct MatchSettings {
    // What a first start with no saved nickname signs up as.
    static constexpr const char *kDefaultNickname = "Player";

    // ---- the match
    std::uint64_t seed = 0;
    int players = 0;                  // 0: the tuning's participant count
    float duration = 0.0f;            // seconds; 0: the tuning's match length
    std::string arena = "arena.json"; // under content/arenas
    // How well the bots play; none: normal (bot.json as it is), or in a
    // window the player's stored choice.
    std::optional<DifficultyTuning::Level> difficulty;
    bool autopilot = true; // the user's pawn drives itself like a bot's
    DifficultyTuning::UserModel userModel = DifficultyTuning::UserModel::Bot; // with the autopilot

    // ---- the player
    std::string nickname = kDefaultNickname; // signs up on a first start
    bool nicknameGiven = false;              // and renames a saved player
    // Stands in while no nickname is saved, never written; empty: the first start asks.
    std::string standInNickname;

    // ---- folders
    // The player's files (save data, preferences, events). Empty: a private
    // folder made for this game and removed with it, so a test or a
    // tournament worker never touches the player's own.
    std::string dataFolder;
    std::string cloudFolder;   // the cloud saves; empty: beside the data folder
    std::string contentFolder; // tuning/, arenas/ and bot_names.txt; empty: found beside the program

    // ---- headless runs
    int matches = 1;         // 1 … 100000, each after the first a retry
    bool json = false;       // one JSON document instead of tables
    int tournament = 0;      // 1 … 100000 independent matches and a balance report; 0: none
    int jobs = 0;            // processes of a tournament, 1 … 256; 0: one per core
    std::string reportChart; // SVG file of a tournament's report; empty: none

    // The bots' level a game plays when none is asked for.
    DifficultyTuning::Level DifficultyOrNormal() const { return difficulty.value_or(DifficultyTuning::Level::Normal); }
};

} // namespace Zindar::Content
