#pragma once

#include "engine/core/Behaviour.h"
#include "uikit/TweenKey.h"
#include "uikit/tween/TweenHandle.h"

#include <functional>
#include <vector>

namespace Quorv::UIKit::Tweeners {

// An interface element's two prepared animations: the to-animation brings it
// into its rest state (its anchor, taken when the tweener wakes), the
// from-animation takes it away or shakes it. Each is made on its first use
// and replayed with the values of that first use until ResetTweens. Playing
// one pauses the other; every play starts from the beginning.
//
// Derived tweeners run BaseTweener::Awake first in their own Awake.
class BaseTweener : public Engine::Behaviour {
public:
    using Action = std::function<void()>;

    void Awake() override;     // joins the live list
    void OnDestroy() override; // discards the animations, leaves the list

    bool IsPlaying() const;
    // ResetTweens on every live tweener of the active world.
    static void ResetAll();
    // Kills both animations without completing them (their completion
    // actions never run) and empties both slots.
    void ResetTweens();
    // true (the default): animations run on real time and play while the game
    // is paused. Applies to animations prepared afterwards.
    void SetIgnoreTime(bool ignoreTime) { _ignoreTime = ignoreTime; }

    // Every live tweener of the active world, in creation order.
    static const std::vector<BaseTweener *> &Tweeners();

protected:
    bool IgnoreTime() const { return _ignoreTime; }
    Tweening::TweenHandle ToTween() const { return _toTween; }
    void SetToTween(Tweening::TweenHandle tween) { _toTween = tween; }
    Tweening::TweenHandle FromTween() const { return _fromTween; }
    void SetFromTween(Tweening::TweenHandle tween) { _fromTween = tween; }

    // Pauses a playing from-animation, runs onStart, restarts the to-animation.
    void PlayToTween(const Action &onStart);
    // Pauses a playing to-animation, runs onStart, restarts the from-animation.
    void PlayFromTween(const Action &onStart);

    // Ease, time base, keeping and completion of a freshly made animation
    // (its start value is the caller's).
    Tweening::TweenHandle Prepare(Tweening::TweenHandle tween, const GamedevKit::DataStructures::TweenKey &key,
                                  Action onComplete) const;
    // The same for a punch, which has no easing.
    Tweening::TweenHandle PrepareWithoutEase(Tweening::TweenHandle tween, Action onComplete) const;

private:
    Tweening::TweenHandle _toTween;
    Tweening::TweenHandle _fromTween;
    bool _ignoreTime = true;
};

} // namespace Quorv::UIKit::Tweeners
