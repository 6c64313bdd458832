#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {

class NavMesh;

// The scene-wide navigation queries, answered by the active world's mesh (the
// loaded arena sets its own). With no active mesh every query fails or
// answers empty.
class Navigation {
public:
    // The mesh is not owned; a NavMesh that is destroyed while active in the
    // active world unsets itself.
    static void SetActive(NavMesh *mesh);
    static NavMesh *Active();

    static bool SamplePosition(glm::vec3 point, float maxDistance, glm::vec3 &result);
    static bool CalculatePath(glm::vec3 start, glm::vec3 end, std::vector<glm::vec3> &corners);
    static void Triangulate(std::vector<glm::vec3> &vertices, std::vector<int> &indices);
    static void SetAreaCost(int area, float cost);

    // what a world keeps of its navigation
    struct State {
        NavMesh *active = nullptr;
    };
};

} // namespace Engine
