#pragma once

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Quorv::GamedevKit::Utils {

class Algorithms {
public:
    Algorithms() = delete;

    // The English ordinal suffix alone ("st", "nd", "rd", "th"), chosen by the
    // last decimal digit only: 11 gives "st", 12 "nd"; 0 and below give "th".
    static std::string GetOrdinal(int number);

    // Index of the destination nearest to `origin`; ties go to the lowest
    // index. `destinations` must not be empty. Allocates nothing (bots ask
    // every frame).
    static int GetIndexOfLowestDistance(const glm::vec3 &origin, const std::vector<glm::vec3> &destinations);

    // Ascending, stable, in place.
    static void InsertionSort(std::vector<int> &array);
};

} // namespace Quorv::GamedevKit::Utils
