/*
 * Scales its object by the time since it was enabled, and leaves it at zero size afterwards.
 */
#include "content/art/Flare.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Zindar::Content::Art {

void Flare::OnEnable() {
    _start = Engine::Time::Now();
    LateUpdate();
}

void Flare::LateUpdate() {
    const auto t = static_cast<float>(Engine::Time::Now() - _start);
    float size = 0.0f;
    // Grows from 0.3 to 1 by 0.12 s, then shrinks evenly, passing 0.5 at 0.31 s.
    if (t < kRiseSeconds)
        size = 0.3f + 0.7f * t / kRiseSeconds;
    else if (t < kLifeSeconds)
        size = 1.0f - (t - kRiseSeconds) / (kLifeSeconds - kRiseSeconds);
    GetTransform()->SetLocalScale(glm::vec3(std::max(size, 0.0f) * _radius));
}

} // namespace Zindar::Content::Art
