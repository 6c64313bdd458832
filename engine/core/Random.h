#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace Engine {

// The one process-wide random source. Every random draw of the game goes
// through it, so a headless run with a seed is reproducible. Works before any
// world exists; seed 0 until Seed is called.
class Random {
public:
    static void Seed(std::uint64_t seed);

    // Uniform integer in [minInclusive, maxExclusive); answers minInclusive
    // when the range is empty.
    static int Range(int minInclusive, int maxExclusive);

    // Uniform float in [minInclusive, maxInclusive], both ends reachable.
    static float Range(float minInclusive, float maxInclusive);

    // Uniform float in [0, 1].
    static float Value();

    // Uniform point inside the unit circle.
    static glm::vec2 InsideUnitCircle();

    // Raw 32 random bits.
    static std::uint32_t NextUInt();

private:
    static std::uint64_t _state[2];
};

} // namespace Engine
