#pragma once

#include "content/ArenaLayout.h"

namespace Engine {
class GameObject;
class World;
} // namespace Engine

namespace Zindar::Content {

// Makes an arena's static geometry: floor, walls, obstacles and ramps as
// colliders on the arena layer.
class ArenaBuilder {
public:
    static Engine::GameObject *BuildGeometry(Engine::World &world, const ArenaLayout &layout);
};

} // namespace Zindar::Content
