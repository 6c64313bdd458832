#pragma once

#include <string>

namespace Zindar::App {

// The command line's name for the folder of the player's files; the rules
// live in Engine::DataFolder. A folder given on the command line is made and
// checked at once so a bad one is reported before the first save fails.
class DataDirectory {
public:
    // See Engine::DataFolder::Default.
    static std::string Default();
    // See Engine::DataFolder::Prepare.
    static bool Prepare(const std::string &dir, std::string &reason);
};

} // namespace Zindar::App
