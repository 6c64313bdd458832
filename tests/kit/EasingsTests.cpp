/*
 * Compares thirty easing curves with values worked out in advance and checks the dispatcher that
 * picks a curve by its enumeration value. One table drives the main tests: every row ties a type
 * to its function and to five expected results. The value test proves the functions themselves,
 * and the dispatch test then only has to show that Ease gives what the named function gives. The
 * remaining tests cover behaviour between and beyond the sample points, such as overshoot,
 * symmetry and inputs outside 0 to 1.
 */
#include "kit/Easings.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

using Quorv::GamedevKit::Utils::Easings;

namespace {

// Both ends, the middle where the two halves of an in-out curve meet, and one point inside each
// half, so that a mistake in either half is seen.
constexpr std::array<float, 5> Xs = {0.0f, 0.3f, 0.5f, 0.8f, 1.0f};

// One row of the table. The function is reached through a plain pointer, independently of Ease,
// and the expected values stand in the order of Xs: for InQuad the second one is 0.3 * 0.3 = 0.09.
struct Curve {
    Easings::Type type;
    float (*function)(float);
    std::array<float, 5> expected; // at Xs, worked out independently in double precision
};

// In enumeration order, so the row index is also the numeric value of the type.
constexpr Curve Curves[] = {
    {Easings::Type::InSine, &Easings::InSine, {0.0f, 0.10899348f, 0.29289322f, 0.69098301f, 1.0f}},
    {Easings::Type::OutSine, &Easings::OutSine, {0.0f, 0.4539905f, 0.70710678f, 0.95105652f, 1.0f}},
    {Easings::Type::InOutSine, &Easings::InOutSine, {0.0f, 0.20610737f, 0.5f, 0.9045085f, 1.0f}},
    {Easings::Type::InQuad, &Easings::InQuad, {0.0f, 0.09f, 0.25f, 0.64f, 1.0f}},
    {Easings::Type::OutQuad, &Easings::OutQuad, {0.0f, 0.51f, 0.75f, 0.96f, 1.0f}},
    {Easings::Type::InOutQuad, &Easings::InOutQuad, {0.0f, 0.18f, 0.5f, 0.92f, 1.0f}},
    {Easings::Type::InCubic, &Easings::InCubic, {0.0f, 0.027f, 0.125f, 0.512f, 1.0f}},
    {Easings::Type::OutCubic, &Easings::OutCubic, {0.0f, 0.657f, 0.875f, 0.992f, 1.0f}},
    {Easings::Type::InOutCubic, &Easings::InOutCubic, {0.0f, 0.108f, 0.5f, 0.968f, 1.0f}},
    {Easings::Type::InQuart, &Easings::InQuart, {0.0f, 0.0081f, 0.0625f, 0.4096f, 1.0f}},
    {Easings::Type::OutQuart, &Easings::OutQuart, {0.0f, 0.7599f, 0.9375f, 0.9984f, 1.0f}},
    {Easings::Type::InOutQuart, &Easings::InOutQuart, {0.0f, 0.0648f, 0.5f, 0.9872f, 1.0f}},
    {Easings::Type::InQuint, &Easings::InQuint, {0.0f, 0.00243f, 0.03125f, 0.32768f, 1.0f}},
    {Easings::Type::OutQuint, &Easings::OutQuint, {0.0f, 0.83193f, 0.96875f, 0.99968f, 1.0f}},
    {Easings::Type::InOutQuint, &Easings::InOutQuint, {0.0f, 0.03888f, 0.5f, 0.99488f, 1.0f}},
    {Easings::Type::InExpo, &Easings::InExpo, {0.0009765625f, 0.0078125f, 0.03125f, 0.25f, 1.0f}},
    {Easings::Type::OutExpo, &Easings::OutExpo, {0.0f, 0.875f, 0.96875f, 0.99609375f, 0.99902344f}},
    {Easings::Type::InOutExpo, &Easings::InOutExpo, {0.00048828125f, 0.03125f, 0.5f, 0.9921875f, 0.99951172f}},
    {Easings::Type::InCirc, &Easings::InCirc, {0.0f, 0.046060799f, 0.1339746f, 0.4f, 1.0f}},
    {Easings::Type::OutCirc, &Easings::OutCirc, {0.0f, 0.71414284f, 0.8660254f, 0.9797959f, 1.0f}},
    {Easings::Type::InOutCirc, &Easings::InOutCirc, {0.0f, 0.1f, 0.5f, 0.95825757f, 1.0f}},
    {Easings::Type::InBack, &Easings::InBack, {0.0f, -0.08019954f, -0.0876975f, 0.29419776f, 1.0f}},
    {Easings::Type::OutBack, &Easings::OutBack, {0.0f, 0.90713226f, 1.0876975f, 1.0464506f, 1.0f}},
    {Easings::Type::InOutBack, &Easings::InOutBack, {0.0f, -0.078833484f, 0.5f, 1.0925557f, 1.0f}},
    {Easings::Type::InElastic, &Easings::InElastic, {-0.00048828125f, -0.00390625f, -0.015625f, -0.125f, 1.0f}},
    {Easings::Type::OutElastic, &Easings::OutElastic, {0.0f, 0.875f, 1.015625f, 1.0019531f, 1.0004883f}},
    {Easings::Type::InOutElastic,
     &Easings::InOutElastic,
     {8.4789149e-05f, 0.023938889f, 0.5f, 1.0039062f, 0.99991521f}},
    {Easings::Type::InBounce, &Easings::InBounce, {0.0f, 0.069375f, 0.234375f, 0.6975f, 1.0f}},
    {Easings::Type::OutBounce, &Easings::OutBounce, {0.0f, 0.680625f, 0.765625f, 0.94f, 1.0f}},
    {Easings::Type::InOutBounce, &Easings::InOutBounce, {0.0f, 0.045f, 0.5f, 0.88625f, 1.0f}},
};

} // namespace

TEST(Easings, EveryCurveMatchesItsKnownValues) {
    for (const Curve &curve : Curves) {
        for (std::size_t i = 0; i < Xs.size(); ++i) {
            EXPECT_NEAR(curve.function(Xs[i]), curve.expected[i], 2e-6f)
                << "curve " << static_cast<int>(curve.type) << " at x = " << Xs[i];
        }
    }
}

TEST(Easings, EaseDispatchesToTheNamedCurveForEveryType) {
    // A curve added to or dropped from the table stops the build here, as a reminder to keep the
    // rows and the enumeration in step.
    static_assert(std::size(Curves) == 30);
    for (std::size_t row = 0; row < std::size(Curves); ++row) {
        const Curve &curve = Curves[row];
        ASSERT_EQ(static_cast<std::size_t>(curve.type), row) << "the enumeration order is part of authored data";
        // The step 0.0625 is a power of two, so x takes exact values, including 0, 0.5 and 1, with
        // no drift. The range runs half a unit past both ends because Ease must not clamp either.
        for (float x = -0.5f; x <= 1.5f; x += 0.0625f) {
            const float eased = Easings::Ease(x, curve.type);
            // Exact equality is wanted, not closeness, since both calls should run the same
            // formula. NaN compares unequal to itself, hence the separate test for it below.
            const float named = curve.function(x);
            // The circular curves have no value outside 0 … 1: both sides must agree on NaN too.
            EXPECT_TRUE(eased == named || (std::isnan(eased) && std::isnan(named)))
                << "type " << row << " at x = " << x << ": " << eased << " vs " << named;
        }
    }
}

TEST(Easings, EaseOfAValueOutsideTheEnumerationIsZero) {
    // 30 is the first number after the last row, so it catches a range check that is off by one;
    // -1 covers the lower side. The answer is 0, not the unchanged x of 0.3.
    for (std::int32_t raw : {30, 31, -1, 1000}) {
        EXPECT_EQ(Easings::Ease(0.3f, static_cast<Easings::Type>(raw)), 0.0f) << raw;
    }
}

TEST(Easings, NothingIsClampedOrSpecialCasedAtTheEnds) {
    // The cosine keeps going past 1 instead of stopping there.
    const float pastTheEnd = Easings::InOutSine(1.2f);
    // cos(1.2 * pi) is about -0.809, which gives about 0.905: the curve has turned back down
    // instead of holding at 1.
    EXPECT_NEAR(pastTheEnd, (1.0f - std::cos(1.2f * 3.1415927f)) / 2.0f, 1e-6f);
    EXPECT_LT(pastTheEnd, 1.0f);

    // InExpo raises 2 to the power 10x - 10, so the start is slightly above 0 and OutExpo ends the
    // same amount below 1. Callers that need exact end values cannot rely on these curves for
    // them.
    EXPECT_EQ(Easings::InExpo(0.0f), 0.0009765625f); // 2^-10, not 0
    EXPECT_EQ(Easings::OutExpo(1.0f), 1.0f - 0.0009765625f);
}

TEST(Easings, BackCurvesUndershootAndOvershoot) {
    EXPECT_LT(Easings::InBack(0.5f), 0.0f);
    float highest = 0.0f;
    // Scans for the peak, since the overshoot lies between the ends. At x = 0.5 the curve is
    // already near 1.088, clear of the 1.05 limit, yet it comes back to 1 at the end.
    for (float x = 0.0f; x < 1.0f; x += 0.01f) highest = std::fmax(highest, Easings::OutBack(x));
    EXPECT_GT(highest, 1.05f);
    EXPECT_NEAR(Easings::OutBack(1.0f), 1.0f, 1e-6f);
}

TEST(Easings, InOutCurvesAreSymmetricAboutTheMiddle) {
    // A wrong sign or factor in one half shows up as a broken mirror image.
    constexpr Easings::Type Symmetric[] = {
        Easings::Type::InOutSine,    Easings::Type::InOutQuad,  Easings::Type::InOutCubic, Easings::Type::InOutQuart,
        Easings::Type::InOutQuint,   Easings::Type::InOutExpo,  Easings::Type::InOutCirc,  Easings::Type::InOutBack,
        Easings::Type::InOutElastic, Easings::Type::InOutBounce};
    for (Easings::Type type : Symmetric) {
        // Only half the range is walked because 1 - x supplies the other half. InOutQuad gives
        // 0.125 at 0.25 and 0.875 at 0.75, which add up to 1. The rule also holds where the ends
        // are inexact: InOutExpo starts at about 0.0005 and ends at about 0.9995.
        for (float x = 0.0f; x <= 0.5f; x += 0.03125f) {
            EXPECT_NEAR(Easings::Ease(x, type) + Easings::Ease(1.0f - x, type), 1.0f, 1e-5f)
                << "type " << static_cast<int>(type) << " at x = " << x;
        }
    }
}
