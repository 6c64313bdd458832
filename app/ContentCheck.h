#pragma once

#include <string>
#include <vector>

namespace Zindar::App {

// Settles where the game's content (tuning/, arenas/, bot_names.txt) is read
// from, before any game object is made.
class ContentCheck {
public:
    // With `dir` given it must be a folder holding the content and becomes
    // the content folder; without, the content must be found in the searched
    // folders. False with the line to print otherwise.
    static bool Apply(const std::string &dir, std::string &message);

    // The line printed when none of `searched` holds the content.
    static std::string NotFoundMessage(const std::vector<std::string> &searched);
};

} // namespace Zindar::App
