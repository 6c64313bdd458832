#pragma once

#include <string>

namespace Engine {

// Where the running program lives, so it can find the files installed or
// built beside it wherever the tree was moved.
class ExecutablePath {
public:
    // Absolute path of the running executable; empty when the system does not tell.
    static std::string File();
    // The folder holding it, without a trailing slash; empty when unknown.
    static std::string Directory();
};

} // namespace Engine
