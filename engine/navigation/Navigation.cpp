/*
 * Forwards each navigation query to the mesh registered for the current world, and gives a fixed
 * failing or empty answer when there is none.
 */
#include "engine/navigation/Navigation.h"

#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"

namespace Engine {

// The pointer lives in the world's own State, so each world has its own active mesh; null unsets
// it.
void Navigation::SetActive(NavMesh *mesh) { World::Local<State>().active = mesh; }

NavMesh *Navigation::Active() { return World::Local<State>().active; }

bool Navigation::SamplePosition(glm::vec3 point, float maxDistance, glm::vec3 &result) {
    NavMesh *activeMesh = Active();
    return activeMesh != nullptr && activeMesh->SamplePosition(point, maxDistance, result);
}

bool Navigation::CalculatePath(glm::vec3 start, glm::vec3 end, std::vector<glm::vec3> &corners) {
    NavMesh *activeMesh = Active();
    if (activeMesh != nullptr) return activeMesh->CalculatePath(start, end, corners);
    // Cleared here as NavMesh::CalculatePath does on failure, so a caller reusing its vector keeps
    // no corners of an earlier path.
    corners.clear();
    return false;
}

void Navigation::Triangulate(std::vector<glm::vec3> &vertices, std::vector<int> &indices) {
    NavMesh *activeMesh = Active();
    if (activeMesh != nullptr) {
        activeMesh->Triangulate(vertices, indices);
        return;
    }
    vertices.clear();
    indices.clear();
}

void Navigation::SetAreaCost(int area, float cost) {
    NavMesh *activeMesh = Active();
    if (activeMesh != nullptr) activeMesh->SetAreaCost(area, cost);
}

} // namespace Engine
