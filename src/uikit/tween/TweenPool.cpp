/*
 * Owns the tweens, lends them out through a free list and advances those in use once per step.
 * Release blanks a tween and raises its generation, so Acquire can hand it out as it is.
 */
#include "uikit/tween/TweenPool.h"

#include "uikit/tween/Tween.h"

namespace Quorv::UIKit::Tweening {

std::vector<std::unique_ptr<Tween>> TweenPool::_tweens;
std::vector<Tween *> TweenPool::_free;
std::uint64_t TweenPool::_stepSerial = 0;
bool TweenPool::_stepping = false;

void TweenPool::Step(float deltaTime, float unscaledDeltaTime) {
    _stepping = true;
    // Raised before tweens advance, so a hold set during this step matches just this step.
    ++_stepSerial;
    // by index: completion actions may make tweens and grow the pool; the new
    // ones start next frame anyway
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference survives growth of the list, because each tween has its own heap
        // allocation.
        Tween &tween = *_tweens[i];
        if (tween._inUse) tween.AdvanceInternal(deltaTime, unscaledDeltaTime, _stepSerial);
    }
    _stepping = false;
}

void TweenPool::KillAll() {
    for (const auto &tween : _tweens)
        if (tween->_inUse) tween->Kill();
}

std::size_t TweenPool::InUseCount() { return _tweens.size() - _free.size(); }

void TweenPool::Grow() {
    _tweens.push_back(std::unique_ptr<Tween>(new Tween()));
    _free.reserve(_tweens.size());
    _free.push_back(_tweens.back().get());
}

Tween &TweenPool::AcquireInternal() {
    if (_free.empty()) Grow();
    Tween &tween = *_free.back();
    _free.pop_back();
    tween._inUse = true;
    return tween;
}

void TweenPool::ReleaseInternal(Tween &tween) {
    // A second release would list the tween as free twice and let two animations share it.
    if (!tween._inUse) return;
    tween.ResetInternal();
    tween._inUse = false;
    ++tween._generation; // every handle to it goes stale
    _free.push_back(&tween);
}

TweenHandle TweenPool::HandleInternal(Tween &tween) { return TweenHandle(&tween, tween._generation); }

} // namespace Quorv::UIKit::Tweening
