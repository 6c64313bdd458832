#pragma once

#include "uikit/BaseTweener.h"
#include "uikit/PunchTweenKey.h"

#include <glm/vec2.hpp>

namespace Engine {
class RectTransform;
}

namespace Quorv::UIKit::Tweeners {

// Moves an element's anchored position in from an offset, out by an offset,
// or shakes it. MoveFrom and Punch share the from slot: whichever is made
// first serves both until a reset.
class PositionTweener : public BaseTweener {
public:
    void Awake() override; // the anchor is the anchored position now

    // To slot: from anchor + offset to the anchor.
    void MoveTo(glm::vec2 offset, const GamedevKit::DataStructures::TweenKey &tweenKey, const Action &onStart = nullptr,
                const Action &onComplete = nullptr);
    // From slot: from the anchor to anchor − offset.
    void MoveFrom(glm::vec2 offset, const GamedevKit::DataStructures::TweenKey &tweenKey,
                  const Action &onStart = nullptr, const Action &onComplete = nullptr);
    // From slot: a shake by (punch.x, punch.y) that leaves the element exactly
    // at its anchor.
    void Punch(const PunchTweenKey &punchTweenKey, const Action &onStart = nullptr, const Action &onComplete = nullptr);

private:
    Tweening::TweenHandle Move(glm::vec2 from, glm::vec2 to, const GamedevKit::DataStructures::TweenKey &tweenKey,
                               const Action &onComplete) const;

    Engine::RectTransform *_rectTransform = nullptr; // on the same object
    glm::vec2 _anchor{0.0f};                         // interface units
};

} // namespace Quorv::UIKit::Tweeners
