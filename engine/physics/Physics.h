#pragma once

#include "engine/physics/RaycastHit.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace Engine {

class PhysicsWorld;

// Queries on the simulation of the current World (World::Current()). With
// no world or no simulation every query answers false.
class Physics {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    static PhysicsWorld *Get();

    // See PhysicsWorld::Raycast.
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
                        RaycastHit &hit, bool hitTriggers = false);
    // Only whether something was hit: stops at the first hit.
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
                        bool hitTriggers = false);
};

} // namespace Engine
