/*
 * Turns navigation data into random ground points. Waking caches the mesh vertices and their
 * bounding box, so Awake must run before points are drawn from the bounds. Each draw picks a
 * candidate, snaps it to the navigation mesh, rejects it near a kept-out footprint and otherwise
 * returns it at the fixed ground height. The two generators differ only in where candidates come
 * from and what they fall back to.
 */
#include "match/PlayArea.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Quorv::Zindar::Game {

void PlayArea::Awake() {
    Engine::Navigation::Triangulate(_meshVertices, _meshIndices);
    if (_meshVertices.empty()) {
        Engine::Log::Error("PlayArea: the arena has no navigation data; build its navigation mesh before the scene");
        return;
    }
    // Seeded from a real vertex, since starting at zero would stretch the box to the origin:
    // vertices with x from 10 to 20 would give 0 to 20.
    _boundsMin = _boundsMax = _meshVertices.front();
    for (const glm::vec3 &v : _meshVertices) {
        _boundsMin = glm::min(_boundsMin, v);
        _boundsMax = glm::max(_boundsMax, v);
    }
}

glm::vec3 PlayArea::RandomFromBounds() const {
    return {Engine::Random::Range(_boundsMin.x, _boundsMax.x), 0.0f, Engine::Random::Range(_boundsMin.z, _boundsMax.z)};
}

glm::vec3 PlayArea::RandomFromPoint(glm::vec3 origin, float radius) const {
    const glm::vec2 p = Engine::Random::InsideUnitCircle();
    return {origin.x + p.x * radius, origin.y, origin.z + p.y * radius};
}

bool PlayArea::IsKeptOut(glm::vec3 point) const {
    for (const Footprint &f : _keepOut) {
        // into the footprint's own axes
        const float yaw = glm::radians(f.yaw);
        const glm::vec2 d(point.x - f.center.x, point.z - f.center.y);
        const float c = std::cos(yaw);
        const float s = std::sin(yaw);
        // At a yaw of 90 degrees, an offset of 4 along world x becomes (0, 4), so the footprint's
        // z half extent decides.
        const glm::vec2 local(d.x * c - d.y * s, d.x * s + d.y * c);
        if (std::abs(local.x) < f.halfExtents.x + Clearance && std::abs(local.y) < f.halfExtents.y + Clearance)
            return true;
    }
    return false;
}

// Candidates are redrawn until one lies near the navigation mesh and clear
// of the kept-out ground. An arena without navigation near height 0 would
// never find one: after many misses the search gives up with an error
// instead of hanging the game.
glm::vec3 PlayArea::GenerateRandomPoint() const {
    glm::vec3 sample;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt)
        if (Engine::Navigation::SamplePosition(RandomFromBounds(), SampleDistance, sample) && Accept(sample))
            return OnGround(sample);
    Engine::Log::Error("PlayArea: no navigation point near height 0; spawning at the arena's centre");
    return OnGround((_boundsMin + _boundsMax) * 0.5f);
}

// The radius limits the draw, not the result, because snapping to the mesh can move the point
// further out.
glm::vec3 PlayArea::GenerateRandomFromPoint(glm::vec3 origin, float radius) const {
    glm::vec3 sample;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt)
        if (Engine::Navigation::SamplePosition(RandomFromPoint(origin, radius), SampleDistance, sample) &&
            Accept(sample))
            return OnGround(sample);
    Engine::Log::Error("PlayArea: no navigation point within {} of ({}, {}); staying put", radius, origin.x, origin.z);
    return OnGround(origin);
}

} // namespace Quorv::Zindar::Game
