#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace Quorv::Zindar::Game {

// Turns the arena's navigation data into random reachable points, clear of
// the ground that cars must not be placed on (ramps, hazards).
class PlayArea : public Engine::Behaviour {
public:
    // A rectangle of ground on the floor plane (x, z), turned about y.
    struct Footprint {
        glm::vec2 center{0.0f};
        glm::vec2 halfExtents{0.5f}; // along its own x and z
        float yaw = 0.0f;            // degrees; a positive yaw turns its z towards x
    };

    static constexpr float GroundOffset = 0.3f; // height of every point produced
    static constexpr float SampleDistance = 5.0f;
    static constexpr int kMaxAttempts = 10000;
    // A point this close to a kept-out footprint is redrawn: a car placed
    // there in any heading stays outside it.
    static constexpr float Clearance = 3.0f; // past the bus's half diagonal

    // Builds the mesh from the loaded navigation data.
    void Awake() override;

    glm::vec3 GenerateRandomPoint() const;
    glm::vec3 GenerateRandomFromPoint(glm::vec3 origin, float radius) const;

    // Authored with the arena: the ground no point is produced on.
    void SetKeepOut(std::vector<Footprint> footprints) { _keepOut = std::move(footprints); }
    const std::vector<Footprint> &KeepOut() const { return _keepOut; }
    // Whether a point (its x and z) lies within Clearance of a kept-out footprint.
    bool IsKeptOut(glm::vec3 point) const;

    glm::vec3 BoundsMin() const { return _boundsMin; }
    glm::vec3 BoundsMax() const { return _boundsMax; }
    bool HasMesh() const { return !_meshIndices.empty(); }

private:
    glm::vec3 RandomFromBounds() const;
    glm::vec3 RandomFromPoint(glm::vec3 origin, float radius) const;
    static glm::vec3 OnGround(glm::vec3 sample) { return {sample.x, GroundOffset, sample.z}; }

    bool Accept(glm::vec3 sample) const { return !IsKeptOut(sample); }

    std::vector<Footprint> _keepOut;
    std::vector<glm::vec3> _meshVertices;
    std::vector<int> _meshIndices;
    glm::vec3 _boundsMin{0.0f};
    glm::vec3 _boundsMax{0.0f};
};

} // namespace Quorv::Zindar::Game
