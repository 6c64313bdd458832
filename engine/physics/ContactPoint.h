#pragma once

#include <glm/vec3.hpp>

namespace Engine {

// One point of a solid contact, seen from the object the Collision is given to.
struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // unit, from the other collider towards this one
    float separation = 0.0f; // negative while the volumes overlap
};

} // namespace Engine
