/*
 * Computes eased values from progress with pure functions, so calls share no state and need no
 * order. Ease picks a curve by its enum value and forwards x to it. The in-out curves join two
 * half-size pieces at x = 0.5, where both give 0.5: the first runs the in curve at double speed,
 * the second its mirror image. The bounce curves are all derived from OutBounce.
 */
#include "kit/Easings.h"

#include <cmath>

namespace Quorv::GamedevKit::Utils {

namespace {

constexpr float Pi = 3.1415927f;

float Pow2(float x) { return x * x; }
// Odd powers keep the sign of x and even ones drop it, which shows past the end: OutCubic(1.5) is
// 1.125, but OutQuad(1.5) falls back to 0.75.
float Pow3(float x) { return x * x * x; }
float Pow4(float x) { return Pow2(x) * Pow2(x); }
float Pow5(float x) { return Pow4(x) * x; }
float TwoTo(float y) { return std::exp2(y); }

} // namespace

// Curve numbers follow the declaration order of Type, so inserting a curve in the middle would
// change what stored numbers select. Without a default label, a compiler can warn about a curve
// that has no case.
float Easings::Ease(float x, Type type) {
    switch (type) {
    case Type::InSine:
        return InSine(x);
    case Type::OutSine:
        return OutSine(x);
    case Type::InOutSine:
        return InOutSine(x);
    case Type::InQuad:
        return InQuad(x);
    case Type::OutQuad:
        return OutQuad(x);
    case Type::InOutQuad:
        return InOutQuad(x);
    case Type::InCubic:
        return InCubic(x);
    case Type::OutCubic:
        return OutCubic(x);
    case Type::InOutCubic:
        return InOutCubic(x);
    case Type::InQuart:
        return InQuart(x);
    case Type::OutQuart:
        return OutQuart(x);
    case Type::InOutQuart:
        return InOutQuart(x);
    case Type::InQuint:
        return InQuint(x);
    case Type::OutQuint:
        return OutQuint(x);
    case Type::InOutQuint:
        return InOutQuint(x);
    case Type::InExpo:
        return InExpo(x);
    case Type::OutExpo:
        return OutExpo(x);
    case Type::InOutExpo:
        return InOutExpo(x);
    case Type::InCirc:
        return InCirc(x);
    case Type::OutCirc:
        return OutCirc(x);
    case Type::InOutCirc:
        return InOutCirc(x);
    case Type::InBack:
        return InBack(x);
    case Type::OutBack:
        return OutBack(x);
    case Type::InOutBack:
        return InOutBack(x);
    case Type::InElastic:
        return InElastic(x);
    case Type::OutElastic:
        return OutElastic(x);
    case Type::InOutElastic:
        return InOutElastic(x);
    case Type::InBounce:
        return InBounce(x);
    case Type::OutBounce:
        return OutBounce(x);
    case Type::InOutBounce:
        return InOutBounce(x);
    }
    // Authored data can hold a number past the last curve.
    return 0.0f;
}

float Easings::InSine(float x) { return 1.0f - std::cos(x * Pi / 2.0f); }
float Easings::OutSine(float x) { return std::sin(x * Pi / 2.0f); }
float Easings::InOutSine(float x) { return -(std::cos(Pi * x) - 1.0f) / 2.0f; }

float Easings::InQuad(float x) { return Pow2(x); }
float Easings::OutQuad(float x) { return 1.0f - Pow2(1.0f - x); }
float Easings::InOutQuad(float x) { return x < 0.5f ? 2.0f * Pow2(x) : 1.0f - Pow2(2.0f - 2.0f * x) / 2.0f; }

float Easings::InCubic(float x) { return Pow3(x); }
float Easings::OutCubic(float x) { return 1.0f - Pow3(1.0f - x); }
float Easings::InOutCubic(float x) { return x < 0.5f ? 4.0f * Pow3(x) : 1.0f - Pow3(2.0f - 2.0f * x) / 2.0f; }

float Easings::InQuart(float x) { return Pow4(x); }
float Easings::OutQuart(float x) { return 1.0f - Pow4(1.0f - x); }
float Easings::InOutQuart(float x) { return x < 0.5f ? 8.0f * Pow4(x) : 1.0f - Pow4(2.0f - 2.0f * x) / 2.0f; }

float Easings::InQuint(float x) { return Pow5(x); }
float Easings::OutQuint(float x) { return 1.0f - Pow5(1.0f - x); }
float Easings::InOutQuint(float x) { return x < 0.5f ? 16.0f * Pow5(x) : 1.0f - Pow5(2.0f - 2.0f * x) / 2.0f; }

float Easings::InExpo(float x) { return TwoTo(10.0f * x - 10.0f); }
// Starts at exactly 0 but ends at 1 - 2^-10, about 0.999, so a caller that needs the exact end
// value must set it.
float Easings::OutExpo(float x) { return 1.0f - TwoTo(-10.0f * x); }
float Easings::InOutExpo(float x) {
    return x < 0.5f ? TwoTo(20.0f * x - 10.0f) / 2.0f : (2.0f - TwoTo(10.0f - 20.0f * x)) / 2.0f;
}

// Follows a quarter circle: InCirc(0.6) = 1 - 0.8 = 0.2. Beyond -1 … 1 the root is of a negative
// number and the result is NaN.
float Easings::InCirc(float x) { return 1.0f - std::sqrt(1.0f - Pow2(x)); }
float Easings::OutCirc(float x) { return std::sqrt(1.0f - Pow2(x - 1.0f)); }
float Easings::InOutCirc(float x) {
    return x < 0.5f ? (1.0f - std::sqrt(1.0f - Pow2(2.0f * x))) / 2.0f
                    : (std::sqrt(1.0f - Pow2(2.0f - 2.0f * x)) + 1.0f) / 2.0f;
}

// Dips below 0 before rising: InBack(0.5) is about -0.088. It ends at 1 because c3 - c1 = 1, so
// the two constants must change together.
float Easings::InBack(float x) { return c3 * Pow3(x) - c1 * Pow2(x); }
float Easings::OutBack(float x) { return 1.0f + c3 * Pow3(x - 1.0f) + c1 * Pow2(x - 1.0f); }
float Easings::InOutBack(float x) {
    return x < 0.5f ? Pow2(2.0f * x) * ((c2 + 1.0f) * 2.0f * x - c2) / 2.0f
                    : (Pow2(2.0f * x - 2.0f) * ((c2 + 1.0f) * (2.0f * x - 2.0f) + c2) + 2.0f) / 2.0f;
}

// A sine inside an exponential envelope, one swing per 0.3 of x. The shift of 10.75 puts the sine
// at -1 when x = 1, so the curve ends at 1.
float Easings::InElastic(float x) { return -TwoTo(10.0f * x - 10.0f) * std::sin((10.0f * x - 10.75f) * c4); }
float Easings::OutElastic(float x) { return TwoTo(-10.0f * x) * std::sin((10.0f * x - 0.75f) * c4) + 1.0f; }
float Easings::InOutElastic(float x) {
    // The shift of 11.125 belongs to c5: at x = 0.5 the angle is -1.125 * c5, a quarter turn back,
    // so both halves give 0.5.
    return x < 0.5f ? -(TwoTo(20.0f * x - 10.0f) * std::sin((20.0f * x - 11.125f) * c5)) / 2.0f
                    : TwoTo(10.0f - 20.0f * x) * std::sin((20.0f * x - 11.125f) * c5) / 2.0f + 1.0f;
}

float Easings::InBounce(float x) { return 1.0f - OutBounce(1.0f - x); }
// Four parabolas, tested from left to right. Since n = d * d, each one reaches 1 at its right
// edge: the second gives 7.5625 * (0.5 / 2.75)^2 + 0.75 = 1. The added constants are the low
// points of the rebounds, each a quarter as deep as the one before.
float Easings::OutBounce(float x) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (x < 1.0f / d) return n * Pow2(x);
    if (x < 2.0f / d) return n * Pow2(x - 1.5f / d) + 0.75f;
    if (x < 2.5f / d) return n * Pow2(x - 2.25f / d) + 0.9375f;
    return n * Pow2(x - 2.625f / d) + 0.984375f;
}
float Easings::InOutBounce(float x) {
    // OutBounce(0.5) is 0.765625, so x = 0.25 gives about 0.117 and x = 0.75 about 0.883.
    return x < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * x)) / 2.0f : (1.0f + OutBounce(2.0f * x - 1.0f)) / 2.0f;
}

} // namespace Quorv::GamedevKit::Utils
