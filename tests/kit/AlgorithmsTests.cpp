/*
 * Compares three small helpers with tables of inputs: ordinal suffixes, the index of the nearest
 * point, and an in-place insertion sort.
 */
#include "kit/Algorithms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using Quorv::GamedevKit::Utils::Algorithms;

TEST(Algorithms, OrdinalFollowsTheLastDigitAlone) {
    struct Case {
        int number;
        const char *suffix;
    };
    const Case cases[] = {
        {1, "st"},
        {2, "nd"},
        {3, "rd"},
        {4, "th"},
        {9, "th"},
        {10, "th"},
        {11, "st"}, // not "th": last
                    // digit only
        {12, "nd"},
        {13, "rd"},
        {21, "st"},
        {22, "nd"},
        {101, "st"},
        {0, "th"},
        {-1, "th"},
        {-3, "th"},
    };
    for (const Case &c : cases) EXPECT_EQ(Algorithms::GetOrdinal(c.number), c.suffix) << c.number;
}

// The index is an int into the destinations. In the fourth case entries 1 and 2 both lie 2 away
// from the origin, and the earlier one must win, so a later point has to be strictly nearer to
// replace it.
TEST(Algorithms, LowestDistanceTakesTheNearestAndTiesGoToTheFirst) {
    const glm::vec3 origin(1.0f, 0.0f, 1.0f);
    struct Case {
        std::vector<glm::vec3> destinations;
        int expected;
        const char *meaning;
    };
    const std::vector<Case> cases = {
        {{{5, 0, 1}}, 0, "a single destination"},
        {{{3, 0, 1}, {1, 0, 3}}, 0, "two at the same distance"},
        {{{9, 0, 9}, {1, 0, 4}, {1, 5, 1}, {2, 0, 2}}, 3, "the nearest is last"},
        {{{9, 0, 9}, {1, 2, 1}, {3, 0, 1}, {5, 5, 5}}, 1, "a tie after the first goes to the earlier"},
        {{{1, 0, 1}, {1, 0, 1}}, 0, "origin itself, twice"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Algorithms::GetIndexOfLowestDistance(origin, c.destinations), c.expected) << c.meaning;
    }
}

TEST(Algorithms, InsertionSortSortsAscendingInPlace) {
    // Includes an empty list, repeated values and both ends of the int range; the minimum is
    // written as a subtraction because its digits alone do not fit an int.
    const std::vector<std::vector<int>> inputs = {
        {},
        {4},
        {1, 2, 3, 4},
        {4, 3, 2, 1},
        {3, -1, 3, 0, -1, 7, 3},
        {5, 5, 5},
        {2, 1},
        {0, -2147483647 - 1, 2147483647},
    };
    for (const auto &input : inputs) {
        // Sorts a copy, so the untouched input can also go through std::sort as the reference.
        std::vector<int> sorted = input;
        Algorithms::InsertionSort(sorted);
        std::vector<int> expected = input;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sorted, expected);
    }
}
