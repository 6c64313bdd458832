#pragma once

#include <cstdint>

namespace Engine {

// How a saved-game request of the games service ended.
enum class SavedGameStatus : std::int32_t {
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,
    AuthenticationError = -3, // nobody signed in
    BadInputError = -4,       // a name that is no file name, a game that is not open
};

} // namespace Engine
