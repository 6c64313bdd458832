/*
 * Holds the play, pause and reset logic shared by the tweeners, and a list of live ones per world.
 * A derived class fills a slot with a tween passed through Prepare or PrepareWithoutEase, then
 * plays it through PlayToTween or PlayFromTween.
 */
#include "uikit/BaseTweener.h"

#include "engine/core/World.h"
#include "uikit/tween/Tween.h"

#include <algorithm>
#include <utility>

namespace Quorv::UIKit::Tweeners {

namespace {

// the live tweeners of one world
struct Live {
    std::vector<BaseTweener *> tweeners;
};

} // namespace

const std::vector<BaseTweener *> &BaseTweener::Tweeners() { return Engine::World::Local<Live>().tweeners; }

void BaseTweener::Awake() { GetWorld().Own<Live>().tweeners.push_back(this); }

void BaseTweener::OnDestroy() {
    ResetTweens();
    std::vector<BaseTweener *> &tweeners = GetWorld().Own<Live>().tweeners;
    const auto found = std::find(tweeners.begin(), tweeners.end(), this);
    // Erasing shifts the later entries down, which keeps the list in creation order.
    if (found != tweeners.end()) tweeners.erase(found);
}

bool BaseTweener::IsPlaying() const { return _toTween.IsPlaying() || _fromTween.IsPlaying(); }

void BaseTweener::ResetAll() {
    for (BaseTweener *tweener : Tweeners()) tweener->ResetTweens();
}

void BaseTweener::ResetTweens() {
    _toTween.Kill();
    _fromTween.Kill();
}

void BaseTweener::PlayToTween(const Action &onStart) {
    // The other animation is paused before onStart runs, so it cannot overwrite what onStart sets
    // up or compete with the restarted one.
    if (_fromTween.IsPlaying()) _fromTween->Pause();
    if (onStart) onStart();
    // onStart may have reset this tweener
    if (_toTween) _toTween->Restart();
}

void BaseTweener::PlayFromTween(const Action &onStart) {
    if (_toTween.IsPlaying()) _toTween->Pause();
    if (onStart) onStart();
    if (_fromTween) _fromTween->Restart();
}

Tweening::TweenHandle BaseTweener::Prepare(Tweening::TweenHandle tween, const GamedevKit::DataStructures::TweenKey &key,
                                           Action onComplete) const {
    tween->SetEase(key.ease);
    return PrepareWithoutEase(tween, std::move(onComplete));
}

Tweening::TweenHandle BaseTweener::PrepareWithoutEase(Tweening::TweenHandle tween, Action onComplete) const {
    // Keeping the tween after completion is what lets a filled slot be restarted on the next play.
    tween->SetRealTime(_ignoreTime).SetKeepOnComplete(true).SetOnComplete(std::move(onComplete));
    return tween;
}

} // namespace Quorv::UIKit::Tweeners
