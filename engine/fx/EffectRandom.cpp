/*
 * Generates repeatable pseudo-random numbers from one 64-bit state. Every draw goes through
 * NextUInt, which advances that state, so the same seed and the same order of calls give the same
 * results.
 */
#include "engine/fx/EffectRandom.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void EffectRandom::Seed(std::uint64_t seed) { _state = seed; }

std::uint32_t EffectRandom::NextUInt() {
    // splitmix64: one word of state, plenty for looks
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

int EffectRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Scales the 32-bit draw without a division: for Range(1, 7) the span is 6, and a draw of
    // 0x80000000 picks 3, giving 4.
    const std::uint64_t pick = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(pick));
}

// Keeps 24 bits, which a float holds exactly, so the largest draw gives exactly 1.
float EffectRandom::Value() { return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1u); }

float EffectRandom::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

glm::vec3 EffectRandom::InsideUnitSphere() {
    // a direction from two angles, then a radius that fills the volume evenly
    const float z = Range(-1.0f, 1.0f);
    const float angle = Value() * 6.28318530718f;
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const float radius = std::cbrt(Value());
    return glm::vec3(ring * std::cos(angle), z, ring * std::sin(angle)) * radius;
}

} // namespace Engine
