/*
 * Small stateless helpers for ordinal suffixes, nearest-point search and sorting integers.
 */
#include "kit/Algorithms.h"

#include <glm/geometric.hpp>

#include <cassert>
#include <cstddef>

namespace Quorv::GamedevKit::Utils {

std::string Algorithms::GetOrdinal(int number) {
    // Numbers below 10 pass unchanged, so -1 matches no case and gives "th", while 23 is cut to 3
    // and gives "rd".
    const int digit = number < 10 ? number : number % 10;
    switch (digit) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

int Algorithms::GetIndexOfLowestDistance(const glm::vec3 &origin, const std::vector<glm::vec3> &destinations) {
    assert(!destinations.empty() && "no destination to choose from");
    int best = 0;
    float bestDistance = glm::distance(origin, destinations[0]);
    for (std::size_t i = 1; i < destinations.size(); ++i) {
        const float distance = glm::distance(origin, destinations[i]);
        // Strictly less keeps the earlier index on a tie: distances 4, 2, 2 give index 1.
        if (distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

void Algorithms::InsertionSort(std::vector<int> &array) {
    for (std::size_t i = 1; i < array.size(); ++i) {
        const int value = array[i];
        std::size_t j = i;
        // Testing j first keeps array[j - 1] in range. For 3, 1, 2 the passes give 1, 3, 2 and
        // then 1, 2, 3.
        while (j > 0 && array[j - 1] > value) {
            array[j] = array[j - 1];
            --j;
        }
        array[j] = value;
    }
}

} // namespace Quorv::GamedevKit::Utils
