#pragma once

#include "engine/core/World.h"
#include "match/GameManager.h"

namespace Zindar::Testing {

// Runs a freshly bootstrapped game past its sign-in screen, which answers a
// few frames later as a service does, until the user's participant exists.
inline void ReachMenu(Engine::World &world, const Quorv::Zindar::Managers::GameManager &manager) {
    for (int f = 0; f < 600 && !manager.GetPlayer(0); ++f) world.RunFrames(1);
}

} // namespace Zindar::Testing
