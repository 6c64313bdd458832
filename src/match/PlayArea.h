#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Quorv::Zindar::Game {

// Turns the arena's navigation data into random reachable points.
class PlayArea : public Engine::Behaviour {
public:
    static constexpr float GroundOffset = 0.3f; // height of every point produced
    static constexpr float SampleDistance = 5.0f;
    static constexpr int kMaxAttempts = 10000;

    // Builds the mesh from the loaded navigation data.
    void Awake() override;

    glm::vec3 GenerateRandomPoint() const;
    glm::vec3 GenerateRandomFromPoint(glm::vec3 origin, float radius) const;

    glm::vec3 BoundsMin() const { return _boundsMin; }
    glm::vec3 BoundsMax() const { return _boundsMax; }
    bool HasMesh() const { return !_meshIndices.empty(); }

private:
    glm::vec3 RandomFromBounds() const;
    glm::vec3 RandomFromPoint(glm::vec3 origin, float radius) const;
    static glm::vec3 OnGround(glm::vec3 sample) { return {sample.x, GroundOffset, sample.z}; }

    std::vector<glm::vec3> _meshVertices;
    std::vector<int> _meshIndices;
    glm::vec3 _boundsMin{0.0f};
    glm::vec3 _boundsMax{0.0f};
};

} // namespace Quorv::Zindar::Game
