#pragma once

#include <cstdint>

namespace Quorv::GamedevKit::Utils {

// The classic easing curves: progress x, normally 0 … 1, to an eased value.
// All float, nothing clamped: outside 0 … 1 the formulas simply keep going.
// The exponential and elastic curves have no special cases at the ends, so
// InExpo(0) is 2^-10, not 0. In the in-out curves x = 0.5 takes the second half.
class Easings {
public:
    enum class Type : std::int32_t {
        InSine,
        OutSine,
        InOutSine,
        InQuad,
        OutQuad,
        InOutQuad,
        InCubic,
        OutCubic,
        InOutCubic,
        InQuart,
        OutQuart,
        InOutQuart,
        InQuint,
        OutQuint,
        InOutQuint,
        InExpo,
        OutExpo,
        InOutExpo,
        InCirc,
        OutCirc,
        InOutCirc,
        InBack,
        OutBack,
        InOutBack,
        InElastic,
        OutElastic,
        InOutElastic,
        InBounce,
        OutBounce,
        InOutBounce,
    };

    static constexpr float c1 = 1.70158f;   // overshoot of the back curves
    static constexpr float c2 = 2.5949094f; // overshoot of the in-out back curve
    static constexpr float c3 = 2.70158f;   // c1 + 1
    static constexpr float c4 = 2.0943952f; // 2π / 3, elastic frequency
    static constexpr float c5 = 1.3962635f; // 2π / 4.5, in-out elastic frequency

    Easings() = delete;

    // The curve of `type` at x; 0 for a value outside the enumeration.
    static float Ease(float x, Type type);

    static float InSine(float x);
    static float OutSine(float x);
    static float InOutSine(float x);
    static float InQuad(float x);
    static float OutQuad(float x);
    static float InOutQuad(float x);
    static float InCubic(float x);
    static float OutCubic(float x);
    static float InOutCubic(float x);
    static float InQuart(float x);
    static float OutQuart(float x);
    static float InOutQuart(float x);
    static float InQuint(float x);
    static float OutQuint(float x);
    static float InOutQuint(float x);
    static float InExpo(float x);
    static float OutExpo(float x);
    static float InOutExpo(float x);
    static float InCirc(float x);
    static float OutCirc(float x);
    static float InOutCirc(float x);
    static float InBack(float x);
    static float OutBack(float x);
    static float InOutBack(float x);
    static float InElastic(float x);
    static float OutElastic(float x);
    static float InOutElastic(float x);
    static float InBounce(float x);
    static float OutBounce(float x);
    static float InOutBounce(float x);
};

} // namespace Quorv::GamedevKit::Utils
