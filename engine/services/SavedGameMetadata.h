#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// A saved game as the games service describes it; an open one can be read
// and committed to.
struct SavedGameMetadata {
    std::string filename;
    std::string description;  // empty until a commit sets one
    std::string lastModified; // local time of the last commit, "YYYY-MM-DD hh:mm:ss"; empty when never written
    std::uint64_t openId = 0; // 0: not open
    bool IsOpen() const { return openId != 0; }
};

} // namespace Engine
