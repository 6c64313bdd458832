#pragma once

#include <string>
#include <vector>

namespace Zindar::Content {

// Finds the folder of the game's authored content (tuning/, arenas/,
// bot_names.txt). It is looked for beside the executable only, so a moved
// checkout or an installed game finds its own copy and never a stale one.
class ContentDirectory {
public:
    // A folder to use instead of searching (from --content-dir), kept by the
    // active world (before any world, by the thread; a world made afterwards
    // carries it on); empty clears it.
    static void SetOverride(const std::string &dir);
    // The override when set (whether or not it holds the content), else the
    // first candidate that holds the content; empty when none does.
    static std::string Find();
    // The folders searched, in order.
    static std::vector<std::string> Candidates();
    // True when `dir` holds the files a match needs.
    static bool Holds(const std::string &dir);
};

} // namespace Zindar::Content
