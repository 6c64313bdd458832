#pragma once

#include <cstdint>

namespace Quorv::Zindar::Game {

// The car kinds; selects the wreck left behind. Kept apart from the car so
// the effects can key their wrecks by it.
enum class CarKind : std::int32_t { Angkot = 0, Bus = 1, Foodtruck = 2, Jeep = 3, Sedan = 4, TukTuk = 5 };

} // namespace Quorv::Zindar::Game
