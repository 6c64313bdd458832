#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavMesh.h"

namespace Engine {

namespace {

NavMesh *activeMesh = nullptr;

} // namespace

void Navigation::SetActive(NavMesh *mesh) {
    activeMesh = mesh;
}

NavMesh *Navigation::Active() {
    return activeMesh;
}

bool Navigation::SamplePosition(glm::vec3 point, float maxDistance, glm::vec3 &result) {
    return activeMesh != nullptr && activeMesh->SamplePosition(point, maxDistance, result);
}

bool Navigation::CalculatePath(glm::vec3 start, glm::vec3 end, std::vector<glm::vec3> &corners) {
    if (activeMesh != nullptr)
        return activeMesh->CalculatePath(start, end, corners);
    corners.clear();
    return false;
}

void Navigation::Triangulate(std::vector<glm::vec3> &vertices, std::vector<int> &indices) {
    if (activeMesh != nullptr) {
        activeMesh->Triangulate(vertices, indices);
        return;
    }
    vertices.clear();
    indices.clear();
}

void Navigation::SetAreaCost(int area, float cost) {
    if (activeMesh != nullptr)
        activeMesh->SetAreaCost(area, cost);
}

} // namespace Engine
