#pragma once

#include "engine/core/Random.h"

#include <glm/vec3.hpp>

#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

namespace Quorv::GamedevKit::Utils {

// Random choices, every draw through Engine::Random so a seeded run replays.
class RandomHelper {
public:
    RandomHelper() = delete;

    // `count` elements of `array` drawn without replacement, in draw order.
    // Each draw removes the first element equal to the one drawn, so a value
    // present twice in the input can come out twice. count <= array size.
    template <typename T> static std::vector<T> GenerateUniqueFromArray(const std::vector<T> &array, int count);

    // `count` distinct integers of [min, max) in draw order. count <= max - min.
    static std::vector<int> GenerateUniqueInRange(int min, int max, int count);

    // `count` independent draws, each item with probability weight / total.
    // A weight of 0 is never drawn; the total must be above 0.
    template <typename T>
    static std::vector<T> GenerateWeighted(const std::vector<std::pair<T, float>> &weightedItems, int count);

    // A point uniformly distributed over the triangle.
    static glm::vec3 GenerateRandomPointInTriangle(const glm::vec3 &vertex1, const glm::vec3 &vertex2,
                                                   const glm::vec3 &vertex3);
};

template <typename T> std::vector<T> RandomHelper::GenerateUniqueFromArray(const std::vector<T> &array, int count) {
    assert(count >= 0 && static_cast<std::size_t>(count) <= array.size() && "more draws than elements");
    std::vector<T> pool = array;
    std::vector<T> result;
    result.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int p = Engine::Random::Range(0, static_cast<int>(pool.size()));
        result.push_back(pool[static_cast<std::size_t>(p)]);
        for (auto it = pool.begin(); it != pool.end(); ++it) {
            if (*it == result.back()) {
                pool.erase(it);
                break;
            }
        }
    }
    return result;
}

template <typename T>
std::vector<T> RandomHelper::GenerateWeighted(const std::vector<std::pair<T, float>> &weightedItems, int count) {
    std::vector<float> sums;
    sums.reserve(weightedItems.size());
    float total = 0.0f;
    std::size_t lastWeighted = 0;
    for (std::size_t i = 0; i < weightedItems.size(); ++i) {
        total += weightedItems[i].second;
        sums.push_back(total);
        if (weightedItems[i].second > 0.0f) lastWeighted = i;
    }
    assert(total > 0.0f && "weights must add up to more than 0");

    std::vector<T> result;
    result.reserve(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n) {
        const float r = Engine::Random::Range(0.0f, total);
        // A draw of exactly the total has no sum above it: it belongs to the
        // last item that can be drawn at all.
        std::size_t chosen = lastWeighted;
        for (std::size_t i = 0; i < sums.size(); ++i) {
            if (sums[i] > r) {
                chosen = i;
                break;
            }
        }
        result.push_back(weightedItems[chosen].first);
    }
    return result;
}

} // namespace Quorv::GamedevKit::Utils
