#pragma once

#include "content/DifficultyTuning.h"

#include <string>

namespace Zindar::App {

// The player's choices that belong to neither save document: how well the
// bots play and whether the first match's hints have been done. A small
// JSON file of its own in the data folder ({"difficulty":"easy",
// "hintsDone":false}), written whole and atomically, so the save data and
// the preferences keep their format byte for byte.
struct PlaySettings {
    static constexpr const char *kFileName = "play.sav";
    static constexpr const char *kSaveDataFileName = "savedata.sav"; // the save document beside it

    Content::DifficultyTuning::Level difficulty = Content::DifficultyTuning::Level::Easy;
    bool hintsDone = false;

    // A new player's: easy bots and the hints to show.
    static PlaySettings ForNewPlayer() { return {}; }
    // A player who played before this file existed: the bots as they were, no hints.
    static PlaySettings ForReturningPlayer() { return {Content::DifficultyTuning::Level::Normal, true}; }

    // The stored choice in `folder`. Without the file: a new player's, or a
    // returning player's when the folder holds a save. A file that cannot be
    // read, or a member that cannot be used, is logged and takes that default.
    static PlaySettings Load(const std::string &folder);
    // Writes the file atomically; false (logged) when it cannot be written, the old file kept.
    bool Save(const std::string &folder) const;

    std::string ToJson() const;

    bool operator==(const PlaySettings &) const = default;
};

} // namespace Zindar::App
