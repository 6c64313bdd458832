#include "kit/UnitConversions.h"

#include <gtest/gtest.h>

using Quorv::GamedevKit::Utils::UnitConversions;

TEST(UnitConversions, ConstantsAgreeWithEachOther) {
    // A mistyped digit in any one of them breaks one of these round trips.
    EXPECT_NEAR(UnitConversions::KphToMph * UnitConversions::MphToKph, 1.0f, 1e-5f);
    EXPECT_NEAR(UnitConversions::MpsToKph * UnitConversions::KphToMph, UnitConversions::MpsToMph, 1e-4f);
    EXPECT_NEAR(10.0f * UnitConversions::MpsToKph, 36.0f, 1e-5f);
}
