#pragma once

#include <glm/vec3.hpp>

#include <cstdint>

namespace Quorv::UIKit {

// Shake parameters of a punch animation.
struct PunchTweenKey {
    float duration = 0.0f;    // seconds
    float elasticity = 1.0f;  // 0 … 1: how far each swing goes back past the rest value
    glm::vec3 punch{0.0f};    // strength of the shake per axis
    std::int32_t vibrato = 1; // oscillations over the duration

    PunchTweenKey() = default;
    PunchTweenKey(glm::vec3 punch, float duration, std::int32_t vibrato, float elasticity)
        : duration(duration), elasticity(elasticity), punch(punch), vibrato(vibrato) {}
};

} // namespace Quorv::UIKit
