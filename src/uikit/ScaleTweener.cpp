/*
 * Runs a transform's scale to or from the value it had at Awake, or shakes it. Awake must come
 * first, since it stores the transform and anchor the other methods use. A tween is built when its
 * slot is empty and otherwise just played, so new arguments other than the start action have no
 * effect while the slot is filled.
 */
#include "uikit/ScaleTweener.h"

#include "engine/core/Transform.h"
#include "uikit/tween/Tween.h"

namespace Quorv::UIKit::Tweeners {

using GamedevKit::DataStructures::TweenKey;
using Tweening::Tween;

void ScaleTweener::Awake() {
    BaseTweener::Awake();
    _transform = GetTransform();
    _anchor = _transform->LocalScale();
}

Tweening::TweenHandle ScaleTweener::Scale(glm::vec3 from, glm::vec3 to, const TweenKey &tweenKey,
                                          const Action &onComplete) const {
    // The lambdas hold a copy of this pointer instead of `this`, so what they need alive is the
    // transform.
    Engine::Transform *transform = _transform;
    Tweening::TweenHandle tween =
        Tween::To([transform] { return transform->LocalScale(); },
                  [transform](glm::vec3 scale) { transform->SetLocalScale(scale); }, to, tweenKey.duration);
    tween->SetFrom(from);
    return Prepare(tween, tweenKey, onComplete);
}

void ScaleTweener::ScaleTo(glm::vec3 from, const TweenKey &tweenKey, const Action &onStart, const Action &onComplete) {
    if (!ToTween()) SetToTween(Scale(from, _anchor, tweenKey, onComplete));
    PlayToTween(onStart);
}

void ScaleTweener::ScaleFrom(glm::vec3 to, const TweenKey &tweenKey, const Action &onStart, const Action &onComplete) {
    if (!FromTween()) SetFromTween(Scale(_anchor, to, tweenKey, onComplete));
    PlayFromTween(onStart);
}

void ScaleTweener::Punch(const PunchTweenKey &punchTweenKey, const Action &onStart, const Action &onComplete) {
    if (!FromTween()) {
        Engine::Transform *transform = _transform;
        const glm::vec3 anchor = _anchor;
        Tweening::TweenHandle tween =
            Tween::Punch([transform] { return transform->LocalScale(); },
                         [transform](glm::vec3 scale) { transform->SetLocalScale(scale); }, punchTweenKey.punch,
                         punchTweenKey.duration, punchTweenKey.vibrato, punchTweenKey.elasticity);
        // A punch swings about the scale read when the tween was made and ends there, which need
        // not be the anchor if another tween was midway. The anchor is therefore written first,
        // and the caller's action sees it in place.
        SetFromTween(PrepareWithoutEase(tween, [transform, anchor, onComplete] {
            transform->SetLocalScale(anchor);
            if (onComplete) onComplete();
        }));
    }
    PlayFromTween(onStart);
}

} // namespace Quorv::UIKit::Tweeners
