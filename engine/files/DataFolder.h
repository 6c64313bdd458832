#pragma once

#include <string>

namespace Engine {

// The folder of the player's files (save data, preferences), kept across
// runs. One folder serves a world (the active world's answers; before any
// world, the thread's own, which a world made afterwards carries on): the
// command line may point it elsewhere (--data-dir) before the game starts;
// otherwise it is the user's data folder. It is made when first written to,
// not when it is named.
class DataFolder {
public:
    // $XDG_DATA_HOME/zindar when XDG_DATA_HOME is an absolute path, else
    // $HOME/.local/share/zindar (the home from the user database when HOME is
    // unset); empty when no home is known. Touches nothing.
    static std::string Default();

    // Makes `dir` with its parents when missing and checks a file can be
    // created and removed in it. False with `reason` (what failed and the
    // system's error text) otherwise.
    static bool Prepare(const std::string &dir, std::string &reason);

    // The folder the game reads and writes. An empty `dir` goes back to the
    // default, which is looked up again on every call (the environment may
    // change under tests).
    static void SetCurrent(std::string dir);
    static std::string Current();

    // `folder` and `file` joined by the path rule; `file` alone when the folder is empty.
    static std::string Join(const std::string &folder, const std::string &file);
};

} // namespace Engine
