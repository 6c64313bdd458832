#pragma once

#include <string>

namespace Zindar::App {

// The folder of the player's files (save data, settings). Nothing is read or
// written there yet; a folder given on the command line is still made and
// checked so a bad one is reported at once rather than when the first save
// fails.
class DataDirectory {
public:
    // $XDG_DATA_HOME/zindar when XDG_DATA_HOME is an absolute path, else
    // $HOME/.local/share/zindar (the home from the user database when HOME is
    // unset); empty when no home is known. Touches nothing.
    static std::string Default();

    // Makes `dir` with its parents when missing and checks a file can be
    // created and removed in it. False with `reason` (what failed and the
    // system's error text) otherwise.
    static bool Prepare(const std::string &dir, std::string &reason);
};

} // namespace Zindar::App
