/*
 * Draws distinct integers from a shrinking pool, and random points in a triangle as a weighted mix
 * of its corners.
 */
#include "kit/RandomHelper.h"

#include <cmath>

namespace Quorv::GamedevKit::Utils {

std::vector<int> RandomHelper::GenerateUniqueInRange(int min, int max, int count) {
    assert(count >= 0 && static_cast<long long>(count) <= static_cast<long long>(max) - min &&
           "more draws than values in the range");
    std::vector<int> pool;
    pool.reserve(max > min ? static_cast<std::size_t>(max - min) : 0);
    for (int v = min; v < max; ++v) pool.push_back(v);

    std::vector<int> result;
    result.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int p = Engine::Random::Range(0, static_cast<int>(pool.size()));
        result.push_back(pool[static_cast<std::size_t>(p)]);
        // Removing by position makes each value drawable once and moves the later ones down, so a
        // draw costs time in proportion to the pool.
        pool.erase(pool.begin() + p);
    }
    return result;
}

glm::vec3 RandomHelper::GenerateRandomPointInTriangle(const glm::vec3 &vertex1, const glm::vec3 &vertex2,
                                                      const glm::vec3 &vertex3) {
    const float r1 = Engine::Random::Range(0.0f, 1.0f);
    const float r2 = Engine::Random::Range(0.0f, 1.0f);
    // The square root spreads the draws evenly over the area instead of
    // crowding them at the first vertex.
    const float s = std::sqrt(r1);
    // The three weights add up to 1, which keeps the point inside the triangle: r1 = 0.25 and r2 =
    // 0.5 give 0.5, 0.25 and 0.25.
    return (1.0f - s) * vertex1 + s * (1.0f - r2) * vertex2 + s * r2 * vertex3;
}

} // namespace Quorv::GamedevKit::Utils
