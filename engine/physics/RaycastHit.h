#pragma once

#include <glm/vec3.hpp>

namespace Engine {

class Collider;

// What Physics::Raycast found: the nearest accepted surface along the ray.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f}; // unit, facing the ray's origin
    float distance = 0.0f;  // from the origin, along the normalised direction
    Collider *collider = nullptr;
};

} // namespace Engine
