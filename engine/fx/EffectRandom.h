#pragma once

#include <glm/vec3.hpp>

#include <cstdint>

namespace Engine {

// A random stream of the effects' own, apart from the game's Random: how a
// spark flies or how many chips a bullet knocks off must never shift a draw
// of the simulation, so a seeded match plays the same with or without them.
// Same ranges as Random; each owner seeds its own.
class EffectRandom {
public:
    explicit EffectRandom(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);

    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the
    // range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    float Value(); // [0, 1]
    // Uniform point inside the unit sphere.
    glm::vec3 InsideUnitSphere();
    std::uint32_t NextUInt();

private:
    std::uint64_t _state = 0;
};

} // namespace Engine
