/*
 * Turns a transform between given Euler angles and the rotation it had at Awake. Awake must run
 * first, since it stores the transform and the anchor that both methods read. Each method builds
 * its tween when its slot is empty; while the slot is filled, a call goes straight to playing it
 * and its angles, key and completion action are not used.
 */
#include "uikit/RotationTweener.h"

#include "engine/core/Transform.h"
#include "uikit/tween/Tween.h"

namespace Quorv::UIKit::Tweeners {

using GamedevKit::DataStructures::TweenKey;
using Tweening::Tween;

namespace {

Tweening::TweenHandle Turn(Engine::Transform *transform, glm::vec3 from, glm::vec3 to, float duration,
                           Tween::RotateMode mode) {
    Tweening::TweenHandle tween =
        Tween::Rotate([transform] { return transform->LocalRotation(); },
                      [transform](glm::quat rotation) { transform->SetLocalRotation(rotation); }, to, duration, mode);
    // SetFrom writes the start rotation at once, so the element jumps to `from` here, before
    // playing begins. It also makes `from` the base that LocalAxisAdd turns on from.
    tween->SetFrom(from);
    return tween;
}

} // namespace

void RotationTweener::Awake() {
    BaseTweener::Awake();
    _transform = GetTransform();
    _anchor = _transform->LocalRotation();
}

void RotationTweener::RotateTo(glm::vec3 from, const TweenKey &tweenKey, const Action &onStart,
                               const Action &onComplete) {
    if (!ToTween()) {
        const glm::vec3 anchor = Engine::Transform::QuatToEuler(_anchor);
        SetToTween(
            Prepare(Turn(_transform, from, anchor, tweenKey.duration, Tween::RotateMode::Fast), tweenKey, onComplete));
    }
    PlayToTween(onStart);
}

void RotationTweener::RotateFrom(glm::vec3 to, const TweenKey &tweenKey, const Action &onStart,
                                 const Action &onComplete) {
    if (!FromTween()) {
        const glm::vec3 anchor = Engine::Transform::QuatToEuler(_anchor);
        SetFromTween(Prepare(Turn(_transform, anchor, to, tweenKey.duration, Tween::RotateMode::LocalAxisAdd), tweenKey,
                             onComplete));
    }
    PlayFromTween(onStart);
}

} // namespace Quorv::UIKit::Tweeners
