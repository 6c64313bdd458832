#pragma once

#include <string>

namespace Engine {
class FolderLock;
}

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

    // Claims the prepared folder `dir` for one game: while `lock` holds it no
    // second copy of the game plays there (two would save over each other's
    // coins), and the temporary files of saves cut short by a kill are
    // removed. False with `error`, the whole message, when another copy holds
    // it. A folder that cannot be locked at all is logged and played in
    // unguarded. An empty `dir` (a private folder) claims nothing.
    static bool Claim(const std::string &dir, Engine::FolderLock &lock, std::string &error);
};

} // namespace Zindar::App
