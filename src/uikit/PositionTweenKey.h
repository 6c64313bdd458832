#pragma once

#include "uikit/TweenKey.h"

#include <glm/vec2.hpp>

namespace Quorv::Zindar::UI {

// An offset, in interface units, with the timing of the move.
struct PositionTweenKey {
    glm::vec2 offset{0.0f};
    GamedevKit::DataStructures::TweenKey tweenKey;
};

} // namespace Quorv::Zindar::UI
