#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace Engine {

// The game's random source. Every random draw of the game goes through it, so
// a headless run with a seed is reproducible. Each world draws from a stream
// of its own (the active world's answers); before any world exists the
// thread's own stream serves, seed 0 until Seed is called, and a world made
// afterwards carries that stream on.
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

    // The stream's whole state, kept per world.
    struct State {
        static constexpr bool kCarriedAcrossWorlds = true;
        std::uint64_t words[2] = {0x9E3779B97F4A7C15ull, 0xD1B54A32D192ED03ull};
    };
};

} // namespace Engine
