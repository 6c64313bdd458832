#pragma once

#include <string>

namespace Engine {

// What a commit changes in a saved game's metadata besides its bytes.
struct SavedGameMetadataUpdate {
    std::string description;
};

} // namespace Engine
