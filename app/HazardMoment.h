#pragma once

#include <functional>

namespace Engine {
class World;
}
namespace Zindar::Content {
class GameBootstrap;
}

namespace Zindar::App {

// Stages the moment the hazards screenshot shows: play goes on until a
// flamethrower burns while a saw blade near it is up, then the user's car is
// put where it looks at both, and the barrels beside them are set off.
class HazardMoment {
public:
    // `step` plays one frame; false when the moment did not come within
    // `maxFrames` or the arena has no such hazards.
    static bool Stage(Content::GameBootstrap &game, Engine::World &world, const std::function<void()> &step,
                      int maxFrames);
};

} // namespace Zindar::App
