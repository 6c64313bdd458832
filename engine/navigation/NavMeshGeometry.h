#pragma once

#include "engine/navigation/NavArea.h"
#include "engine/navigation/NavObstacle.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {

// What a navigation mesh is built from: the walkable surfaces as a triangle soup
// (either winding; triangles steeper than the slope limit still block) and the
// solid boxes standing on them.
struct NavMeshGeometry {
    std::vector<glm::vec3> vertices;
    std::vector<int> indices; // three per triangle, into vertices
    std::vector<NavObstacle> obstacles;
    std::vector<NavArea> areas; // costed stretches of the walkable surface

    void AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        const int base = static_cast<int>(vertices.size());
        for (const glm::vec3 &v : {a, b, c}) vertices.push_back(v);
        for (const int i : {0, 1, 2}) indices.push_back(base + i);
    }

    // Corners in order around the quad's border.
    void AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
        const int base = static_cast<int>(vertices.size());
        for (const glm::vec3 &v : {a, b, c, d}) vertices.push_back(v);
        for (const int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }

    void AddObstacle(glm::vec3 center, glm::vec3 halfExtents, float yawDegrees = 0.0f) {
        obstacles.push_back({center, halfExtents, yawDegrees});
    }

    void AddArea(glm::vec3 center, glm::vec3 halfExtents, float yawDegrees, int area) {
        areas.push_back({center, halfExtents, yawDegrees, area});
    }
};

} // namespace Engine
