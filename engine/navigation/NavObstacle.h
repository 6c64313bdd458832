#pragma once

#include <glm/vec3.hpp>

namespace Engine {

// A solid box (a wall, a crate, a pillar). Everything walkable inside its
// footprint between its bottom and its top is removed from the navigation mesh,
// so a walkable surface on top of a solid must be given as walkable triangles,
// not as an obstacle.
struct NavObstacle {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.5f}; // units, along the box's own axes
    float yawDegrees = 0.0f;     // about y; a positive yaw turns the box's z towards x
};

} // namespace Engine
