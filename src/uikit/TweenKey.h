#pragma once

#include "kit/Easings.h"

namespace Quorv::GamedevKit::DataStructures {

// Duration and easing of one interface animation.
struct TweenKey {
    float duration = 0.0f; // seconds
    Utils::Easings::Type ease = Utils::Easings::Type::OutQuad;

    TweenKey() = default;
    TweenKey(float duration, Utils::Easings::Type ease) : duration(duration), ease(ease) {}
};

} // namespace Quorv::GamedevKit::DataStructures
