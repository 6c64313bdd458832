#pragma once

#include <glm/vec3.hpp>

namespace Engine {

// A stretch of walkable ground that paths cross at a cost of their own (a
// hazard's footprint): every surface inside the box is given `area`, whose
// cost the mesh's queries read (NavMesh::SetAreaCost).
struct NavArea {
    static constexpr int kMaxArea = 62; // 63 is Recast's plain walkable ground

    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.5f}; // units, along the box's own axes
    float yawDegrees = 0.0f;     // about y; a positive yaw turns the box's z towards x
    int area = 1;                // 1 … kMaxArea
};

} // namespace Engine
