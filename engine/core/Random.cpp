/*
 * Produces random numbers from two 64-bit words kept in the world's local state. Seeding fills
 * both words, and each raw draw reads and then advances them. The integer, float and circle draws
 * are built on that raw draw, so adding, dropping or reordering a draw changes the results that
 * follow it.
 */
#include "engine/core/Random.h"

#include "engine/core/World.h"

#include <cmath>

namespace Engine {

namespace {

std::uint64_t SplitMix(std::uint64_t &x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t *Words() { return World::Local<Random::State>().words; }

} // namespace

// Our own generator and our own mapping to ranges: the standard distributions
// differ between library versions, and runs must replay byte for byte.

void Random::Seed(std::uint64_t seed) {
    std::uint64_t *state = Words();
    std::uint64_t x = seed;
    // SplitMix advances x, so the two calls mix different inputs. The mixing is one-to-one, so the
    // words differ and cannot both be zero, a state the generator could never leave.
    state[0] = SplitMix(x);
    state[1] = SplitMix(x);
}

std::uint32_t Random::NextUInt() {
    // xoroshiro128+
    std::uint64_t *state = Words();
    const std::uint64_t s0 = state[0];
    std::uint64_t s1 = state[1];
    const std::uint64_t result = s0 + s1;
    s1 ^= s0;
    state[0] = Rotl(s0, 24) ^ s1 ^ (s1 << 16);
    state[1] = Rotl(s1, 37);
    return static_cast<std::uint32_t>(result >> 32);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widening first keeps INT_MIN to INT_MAX from overflowing. The scaled pick stays below span:
    // for span 6, a raw draw of 0x80000000 gives 3.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const std::uint64_t pick = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(pick));
}

float Random::Value() {
    // 24 bits mapped onto [0, 1] so that both ends are reachable.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

glm::vec2 Random::InsideUnitCircle() {
    const float angle = Value() * 6.28318530718f;
    // The root spreads points evenly by area: a value of 0.25 gives radius 0.5, which encloses a
    // quarter of the circle.
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

} // namespace Engine
