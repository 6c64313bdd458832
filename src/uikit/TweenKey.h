#pragma once

#include "uikit/tween/Ease.h"

namespace Quorv::GamedevKit::DataStructures {

// Duration and easing of one interface animation.
struct TweenKey {
    float duration = 0.0f;                                      // seconds
    UIKit::Tweening::Ease ease = Utils::Easings::Type::OutQuad; // Linear or a kit curve

    TweenKey() = default;
    TweenKey(float duration, UIKit::Tweening::Ease ease) : duration(duration), ease(ease) {}
};

} // namespace Quorv::GamedevKit::DataStructures
