#pragma once

#include "kit/Easings.h"

namespace Quorv::UIKit::Tweening {

// The tweening library's easing curves: Linear, or one of the kit's thirty.
// A kit curve converts to it implicitly, so keys written with a kit curve
// read as before.
class Ease {
public:
    using Curve = GamedevKit::Utils::Easings::Type;

    static const Ease Linear;

    constexpr Ease(Curve curve) : _curve(curve), _linear(false) {} // NOLINT: a kit curve is an ease

    // Eased progress at x, normally 0 … 1.
    float Evaluate(float x) const { return _linear ? x : GamedevKit::Utils::Easings::Ease(x, _curve); }

    bool IsLinear() const { return _linear; }
    Curve KitCurve() const { return _curve; } // meaningful when not linear

    friend constexpr bool operator==(Ease a, Ease b) {
        return a._linear == b._linear && (a._linear || a._curve == b._curve);
    }

private:
    constexpr Ease(Curve curve, bool linear) : _curve(curve), _linear(linear) {}

    Curve _curve;
    bool _linear;
};

inline constexpr Ease Ease::Linear{Ease::Curve::InSine, true};

} // namespace Quorv::UIKit::Tweening
