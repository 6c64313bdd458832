/*
 * Slides or shakes an element around the anchored position it had in Awake. Each call fills its
 * slot if that is empty, then has the base class pause the opposite animation and restart this
 * one. Without a RectTransform the calls return before running onStart or onComplete.
 */
#include "uikit/PositionTweener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "uikit/tween/Tween.h"

namespace Quorv::UIKit::Tweeners {

using GamedevKit::DataStructures::TweenKey;
using Tweening::Tween;

void PositionTweener::Awake() {
    BaseTweener::Awake();
    _rectTransform = GetComponent<Engine::RectTransform>();
    if (!_rectTransform) {
        Engine::Log::Error("PositionTweener on '{}' finds no RectTransform on its object; add one, it does not move "
                           "until then",
                           GetGameObject()->Name());
        return;
    }
    // Both moves and the shake are measured from this value, so the element must already be at its
    // rest position when it wakes.
    _anchor = _rectTransform->AnchoredPosition();
}

Tweening::TweenHandle PositionTweener::Move(glm::vec2 from, glm::vec2 to, const TweenKey &tweenKey,
                                            const Action &onComplete) const {
    Engine::RectTransform *rect = _rectTransform;
    Tweening::TweenHandle tween =
        Tween::To([rect] { return rect->AnchoredPosition(); },
                  [rect](glm::vec2 position) { rect->SetAnchoredPosition(position); }, to, tweenKey.duration);
    tween->SetFrom(from);
    return Prepare(tween, tweenKey, onComplete);
}

void PositionTweener::MoveTo(glm::vec2 offset, const TweenKey &tweenKey, const Action &onStart,
                             const Action &onComplete) {
    if (!_rectTransform) return;
    // With the anchor at (0, 100) and an offset of (0, -50), the element starts at (0, 50) and
    // rises to (0, 100).
    if (!ToTween()) SetToTween(Move(_anchor + offset, _anchor, tweenKey, onComplete));
    PlayToTween(onStart);
}

void PositionTweener::MoveFrom(glm::vec2 offset, const TweenKey &tweenKey, const Action &onStart,
                               const Action &onComplete) {
    if (!_rectTransform) return;
    // The offset is subtracted so that the same value carries on in the direction of MoveTo: from
    // (0, 100), an offset of (0, -50) leads up to (0, 150).
    if (!FromTween()) SetFromTween(Move(_anchor, _anchor - offset, tweenKey, onComplete));
    PlayFromTween(onStart);
}

void PositionTweener::Punch(const PunchTweenKey &punchTweenKey, const Action &onStart, const Action &onComplete) {
    if (!_rectTransform) return;
    if (!FromTween()) {
        Engine::RectTransform *rect = _rectTransform;
        const glm::vec2 anchor = _anchor;
        Tweening::TweenHandle tween = Tween::Punch([rect] { return rect->AnchoredPosition(); },
                                                   [rect](glm::vec2 position) { rect->SetAnchoredPosition(position); },
                                                   glm::vec2(punchTweenKey.punch), punchTweenKey.duration,
                                                   punchTweenKey.vibrato, punchTweenKey.elasticity);
        SetFromTween(PrepareWithoutEase(tween, [rect, anchor, onComplete] {
            // Put back before the caller's action, which therefore finds the element at rest. A
            // shake that MoveTo interrupts skips this, but the move itself ends at the anchor.
            rect->SetAnchoredPosition(anchor);
            if (onComplete) onComplete();
        }));
    }
    PlayFromTween(onStart);
}

} // namespace Quorv::UIKit::Tweeners
