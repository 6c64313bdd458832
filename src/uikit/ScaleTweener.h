#pragma once

#include "uikit/BaseTweener.h"
#include "uikit/PunchTweenKey.h"

#include <glm/vec3.hpp>

namespace Engine {
class Transform;
}

namespace Quorv::UIKit::Tweeners {

// Scales an element's (or any node's) local scale. ScaleFrom and Punch share
// the from slot: whichever is made first serves both until a reset.
class ScaleTweener : public BaseTweener {
public:
    void Awake() override; // the anchor is the local scale now

    // To slot: from `from` to the anchor.
    void ScaleTo(glm::vec3 from, const GamedevKit::DataStructures::TweenKey &tweenKey, const Action &onStart = nullptr,
                 const Action &onComplete = nullptr);
    // From slot: from the anchor to `to`.
    void ScaleFrom(glm::vec3 to, const GamedevKit::DataStructures::TweenKey &tweenKey, const Action &onStart = nullptr,
                   const Action &onComplete = nullptr);
    // From slot: a shake by `punch` that leaves the scale exactly at the anchor.
    void Punch(const PunchTweenKey &punchTweenKey, const Action &onStart = nullptr, const Action &onComplete = nullptr);

private:
    Tweening::TweenHandle Scale(glm::vec3 from, glm::vec3 to, const GamedevKit::DataStructures::TweenKey &tweenKey,
                                const Action &onComplete) const;

    // scale lives on the Transform, whether or not a RectTransform lays it out
    Engine::Transform *_transform = nullptr;
    glm::vec3 _anchor{1.0f};
};

} // namespace Quorv::UIKit::Tweeners
