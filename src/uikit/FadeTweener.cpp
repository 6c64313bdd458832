/*
 * Builds the two opacity animations on first use and replays them through BaseTweener, switching
 * the group's raycast blocking along the way. Without a CanvasGroup both fades return at once, and
 * neither onStart nor onComplete runs.
 */
#include "uikit/FadeTweener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "uikit/tween/Tween.h"

namespace Quorv::UIKit::Tweeners {

using Tweening::Tween;

namespace {

Tweening::TweenHandle Opacity(Engine::CanvasGroup *group, float from, float to, float duration) {
    Tweening::TweenHandle tween =
        Tween::To([group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, to, duration);
    // The explicit start makes each fade begin at `from`, whatever the opacity is at that moment.
    tween->SetFrom(from);
    return tween;
}

} // namespace

void FadeTweener::Awake() {
    BaseTweener::Awake();
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    if (!_canvasGroup)
        Engine::Log::Error(
            "FadeTweener on '{}' finds no CanvasGroup on its object; add one, it does not fade until then",
            GetGameObject()->Name());
}

void FadeTweener::FadeIn(const GamedevKit::DataStructures::TweenKey &tweenKey, const Action &onStart,
                         const Action &onComplete) {
    if (!_canvasGroup) return;
    // The key and onComplete count just when the slot is empty: after a first call with 0.3 s, a
    // call with 1 s still takes 0.3 s until ResetTweens. onStart is taken from every call.
    if (!ToTween()) SetToTween(Prepare(Opacity(_canvasGroup, 0.0f, 1.0f, tweenKey.duration), tweenKey, onComplete));
    // small enough to live inside the function object: replays allocate nothing
    const Action start = [this, &onStart] {
        _canvasGroup->SetBlocksRaycasts(true);
        if (onStart) onStart();
    };
    PlayToTween(start);
}

void FadeTweener::FadeOut(const GamedevKit::DataStructures::TweenKey &tweenKey, const Action &onStart,
                          const Action &onComplete) {
    if (!_canvasGroup) return;
    if (!FromTween()) {
        Engine::CanvasGroup *group = _canvasGroup;
        // Input is released on completion, before the caller's action. A fade-out that FadeIn
        // interrupts is paused and does not get here, so the element goes on blocking.
        SetFromTween(Prepare(Opacity(group, 1.0f, 0.0f, tweenKey.duration), tweenKey, [group, onComplete] {
            group->SetBlocksRaycasts(false);
            if (onComplete) onComplete();
        }));
    }
    PlayFromTween(onStart);
}

} // namespace Quorv::UIKit::Tweeners
