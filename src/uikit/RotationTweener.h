#pragma once

#include "uikit/BaseTweener.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {
class Transform;
}

namespace Quorv::UIKit::Tweeners {

// Turns an element's (or any node's) local rotation; angles are Euler degrees.
class RotationTweener : public BaseTweener {
public:
    void Awake() override; // the anchor is the local rotation now

    // To slot: from the angles `from` to the anchor's, interpolated as
    // numbers, so a `from` of (0, 0, 720) spins twice on the way.
    void RotateTo(glm::vec3 from, const GamedevKit::DataStructures::TweenKey &tweenKey, const Action &onStart = nullptr,
                  const Action &onComplete = nullptr);
    // From slot: from the anchor, turning by `to` about the element's own axes.
    void RotateFrom(glm::vec3 to, const GamedevKit::DataStructures::TweenKey &tweenKey, const Action &onStart = nullptr,
                    const Action &onComplete = nullptr);

private:
    // rotation lives on the Transform here, whether or not the object is laid
    // out by a RectTransform
    Engine::Transform *_transform = nullptr;
    glm::quat _anchor{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Quorv::UIKit::Tweeners
