/*
 * Checks random selection helpers: draws without repetition from a list or an integer range, draws
 * by weight, and points in a triangle. They take their numbers from the engine's shared generator,
 * which the fixture seeds before each test so that results repeat from run to run. Exact
 * properties, such as membership and counts, are asserted on every draw, while fairness is judged
 * from thousands of draws with a tolerance.
 */
#include "engine/core/Random.h"
#include "kit/RandomHelper.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

using Engine::Random;
using Quorv::GamedevKit::Utils::RandomHelper;

namespace {

class RandomHelperTest : public ::testing::Test {
protected:
    void SetUp() override { Random::Seed(1234); }
};

// Takes its argument by value, so the caller's list keeps its drawn order and can still be
// compared afterwards.
template <typename T> std::vector<T> Sorted(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values;
}

} // namespace

TEST_F(RandomHelperTest, UniqueFromArrayDrawsEveryDistinctElementOnce) {
    const std::vector<std::string> names = {"Ada", "Bo", "Cy", "Di", "Ed"};
    bool orderEverChanged = false;
    for (int round = 0; round < 20; ++round) {
        const auto drawn = RandomHelper::GenerateUniqueFromArray(names, 5);
        EXPECT_EQ(Sorted(drawn), names) << "a permutation of the five";
        // A single shuffle may happen to match the input order, so the test asks only that at
        // least one of the 20 rounds differs. Without this, a helper that returned the list
        // unchanged would pass.
        orderEverChanged |= drawn != names;
    }
    EXPECT_TRUE(orderEverChanged);

    const auto two = RandomHelper::GenerateUniqueFromArray(names, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    EXPECT_TRUE(RandomHelper::GenerateUniqueFromArray(names, 0).empty());
}

TEST_F(RandomHelperTest, UniqueFromArrayRemovesOneCopyPerDraw) {
    // A value listed twice can come out twice, but never more often than listed.
    const std::vector<int> values = {7, 7, 9};
    for (int round = 0; round < 20; ++round) {
        // Drawing as many as the list holds must use up both sevens and the nine; removing every
        // equal value after a draw would run out too early.
        EXPECT_EQ(Sorted(RandomHelper::GenerateUniqueFromArray(values, 3)), (std::vector<int>{7, 7, 9}));
    }
}

TEST_F(RandomHelperTest, UniqueInRangeIsAPermutationOfTheHalfOpenRange) {
    for (int round = 0; round < 20; ++round) {
        // Five draws from 10 up to but not including 15 use up the whole range, so a 15 or a
        // missing 10 shows at once.
        EXPECT_EQ(Sorted(RandomHelper::GenerateUniqueInRange(10, 15, 5)), (std::vector<int>{10, 11, 12, 13, 14}));
    }
    const auto three = RandomHelper::GenerateUniqueInRange(-3, 3, 3);
    ASSERT_EQ(three.size(), 3u);
    for (int v : three) {
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 3);
    }
    EXPECT_EQ(Sorted(three), Sorted(RandomHelper::GenerateUniqueFromArray(three, 3)));
}

TEST_F(RandomHelperTest, SingleDrawsReachEveryPositionEvenly) {
    // An off-by-one in the position draw starves the first or the last element.
    std::array<int, 4> fromArray{};
    std::array<int, 4> fromRange{};
    const std::vector<int> values = {0, 1, 2, 3};
    constexpr int Draws = 4000;
    for (int i = 0; i < Draws; ++i) {
        ++fromArray[static_cast<std::size_t>(RandomHelper::GenerateUniqueFromArray(values, 1)[0])];
        const int v = RandomHelper::GenerateUniqueInRange(0, 4, 1)[0];
        ASSERT_TRUE(v >= 0 && v < 4) << v;
        ++fromRange[static_cast<std::size_t>(v)];
    }
    for (std::size_t i = 0; i < 4; ++i) {
        // Each position expects 4000 / 4 = 1000 hits, and 200 either way is accepted. Chance alone
        // strays by about 27, while a position drawn half as often as it should be would sit near
        // 500.
        EXPECT_NEAR(fromArray[i], Draws / 4, Draws / 20) << "array position " << i;
        EXPECT_NEAR(fromRange[i], Draws / 4, Draws / 20) << "range value " << i;
    }
}

TEST_F(RandomHelperTest, WeightedDrawsFollowTheWeightsAndSkipZeroes) {
    const std::vector<std::pair<char, float>> items = {{'a', 1.0f}, {'b', 0.0f}, {'c', 3.0f}};
    // Weighted drawing puts items back, so 8000 results can come from three items. The weights add
    // up to 4, which makes about 2000 of 'a' and 6000 of 'c' the expected share.
    const auto drawn = RandomHelper::GenerateWeighted(items, 8000);
    ASSERT_EQ(drawn.size(), 8000u);
    const auto a = std::count(drawn.begin(), drawn.end(), 'a');
    const auto b = std::count(drawn.begin(), drawn.end(), 'b');
    const auto c = std::count(drawn.begin(), drawn.end(), 'c');
    EXPECT_EQ(b, 0) << "a weight of 0 is never drawn";
    EXPECT_EQ(a + c, 8000);
    EXPECT_NEAR(static_cast<double>(c) / static_cast<double>(a), 3.0, 0.3);
}

TEST_F(RandomHelperTest, WeightedDrawsNeverPickZeroWeightsAtEitherEnd) {
    // The zero weights stand first and last because a draw at the very bottom or top of the weight
    // total could otherwise land on them.
    const std::vector<std::pair<int, float>> items = {{1, 0.0f}, {2, 2.5f}, {3, 0.0f}};
    for (int v : RandomHelper::GenerateWeighted(items, 2000)) ASSERT_EQ(v, 2);
}

TEST_F(RandomHelperTest, TheSameSeedReplaysTheSameChoices) {
    const std::vector<std::pair<int, float>> items = {{1, 1.0f}, {2, 1.0f}, {3, 1.0f}};
    Random::Seed(99);
    const auto first = RandomHelper::GenerateWeighted(items, 50);
    const auto firstRange = RandomHelper::GenerateUniqueInRange(0, 100, 10);
    // Reseeding restarts the number stream, so the calls below must follow in the same order as
    // before; swapping them would give each a different part of the stream.
    Random::Seed(99);
    EXPECT_EQ(RandomHelper::GenerateWeighted(items, 50), first);
    EXPECT_EQ(RandomHelper::GenerateUniqueInRange(0, 100, 10), firstRange);
}

TEST_F(RandomHelperTest, TrianglePointsAreInsideAndSpreadOverTheArea) {
    const glm::vec3 v1(0.0f, 0.0f, 0.0f), v2(4.0f, 0.0f, 0.0f), v3(0.0f, 0.0f, 2.0f);
    glm::vec3 sum(0.0f);
    constexpr int Draws = 4000;
    for (int i = 0; i < Draws; ++i) {
        // The corners form a right triangle in the plane y = 0, with legs of 4 along x and 2 along
        // z, which turns the inside test into one simple inequality.
        const glm::vec3 p = RandomHelper::GenerateRandomPointInTriangle(v1, v2, v3);
        ASSERT_FLOAT_EQ(p.y, 0.0f);
        // inside x/4 + z/2 <= 1 with x, z >= 0
        ASSERT_GE(p.x, -1e-5f);
        ASSERT_GE(p.z, -1e-5f);
        ASSERT_LE(p.x / 4.0f + p.z / 2.0f, 1.0f + 1e-5f);
        sum += p;
    }
    // A uniform spread averages to the centroid; without the square root the
    // points crowd the first vertex and the mean moves towards it.
    const glm::vec3 mean = sum / static_cast<float>(Draws);
    const glm::vec3 centroid = (v1 + v2 + v3) / 3.0f;
    // The centroid is (1.33, 0, 0.67). If the distance from the first vertex used a plain uniform
    // factor, averaging 1/2 instead of the 2/3 its square root gives, the mean would be near (1,
    // 0, 0.5), about 0.37 away and far outside the limit.
    EXPECT_LT(glm::distance(mean, centroid), 0.06f) << mean.x << ", " << mean.z;
}
