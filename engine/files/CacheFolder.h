#pragma once

#include <string>

namespace Engine {

// The folder of files the game makes for itself and can always make again
// (built navigation meshes): deleting it is safe. One folder serves the
// process, whatever world asks.
class CacheFolder {
public:
    // $XDG_CACHE_HOME/zindar when XDG_CACHE_HOME is an absolute path, else
    // $HOME/.cache/zindar (the home from the user database when HOME is
    // unset); empty when no home is known. Touches nothing.
    static std::string Default();

    // The folder in use. An empty `dir` goes back to the default, which is
    // looked up again on every call (the environment may change under tests).
    static void SetCurrent(std::string dir);
    static std::string Current();
};

} // namespace Engine
