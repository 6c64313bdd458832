/*
 * Resolves handles to pooled tweens, treating one whose tween was released as empty.
 */
#include "uikit/tween/TweenHandle.h"

#include "uikit/tween/Tween.h"

namespace Quorv::UIKit::Tweening {

Tween *TweenHandle::Get() const {
    // The generation check catches a tween that is in use again for another animation.
    if (!_tween || !_tween->_inUse || _tween->_generation != _generation) return nullptr;
    return _tween;
}

bool TweenHandle::IsPlaying() const {
    const Tween *tween = Get();
    return tween && tween->IsPlaying();
}

void TweenHandle::Kill() {
    if (Tween *tween = Get()) tween->Kill();
    // Copies of this handle go stale once the tween is released.
    Forget();
}

} // namespace Quorv::UIKit::Tweening
