#pragma once

#include <string>
#include <vector>

namespace Engine {

// What an ad load asks for; the game sends no targeting.
struct AdRequest {
    std::vector<std::string> keywords;
};

} // namespace Engine
