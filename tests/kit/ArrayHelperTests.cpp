/*
 * Pins down three container helpers: the null-or-empty check, duplicate removal and the
 * two-position swap. The check and the removal leave their input alone, the removal answering a
 * new vector, while the swap edits the vector passed to it. The cases are plain literals and share
 * no state, so the tests can run in any order.
 */
#include "kit/ArrayHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Quorv::GamedevKit::Utils::ArrayHelper;

TEST(ArrayHelper, NullOrEmptyCoversBothNoArrayAndNoElements) {
    const std::vector<int> *none = nullptr;
    const std::vector<int> empty;
    const std::vector<int> one = {1};
    EXPECT_TRUE(ArrayHelper::IsNullOrEmpty(none));
    EXPECT_TRUE(ArrayHelper::IsNullOrEmpty(&empty));
    EXPECT_FALSE(ArrayHelper::IsNullOrEmpty(&one));
    EXPECT_TRUE(ArrayHelper::IsNullOrEmpty(empty));
    EXPECT_FALSE(ArrayHelper::IsNullOrEmpty(one));
}

TEST(ArrayHelper, RemoveDuplicatesKeepsFirstAppearanceOrder) {
    EXPECT_EQ(ArrayHelper::RemoveDuplicatesInArray(std::vector<int>{3, 1, 3, 2, 1, 3}), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(ArrayHelper::RemoveDuplicatesInArray(std::vector<std::string>{"b", "a", "b"}),
              (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(ArrayHelper::RemoveDuplicatesInArray(std::vector<int>{}).empty());

    const std::vector<int> original = {1, 1};
    const auto unique = ArrayHelper::RemoveDuplicatesInArray(original);
    EXPECT_EQ(original.size(), 2u) << "answers a new array";
    EXPECT_EQ(unique, (std::vector<int>{1}));
}

TEST(ArrayHelper, SwapElementExchangesTwoPositions) {
    std::vector<std::string> values = {"a", "b", "c"};
    // The swap works in place, so its effect is read from the vector itself. The later call with
    // equal indices must leave the order as it is.
    ArrayHelper::SwapElement(values, 0, 2);
    EXPECT_EQ(values, (std::vector<std::string>{"c", "b", "a"}));
    ArrayHelper::SwapElement(values, 1, 1);
    EXPECT_EQ(values, (std::vector<std::string>{"c", "b", "a"}));
}
