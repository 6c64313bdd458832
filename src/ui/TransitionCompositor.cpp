/*
 * Runs the cover's fade and the logo's scaling side by side under one key for each direction. Only
 * the fade carries the completion action, so the logo has no say in when a caller continues. Both
 * parts are optional.
 */
#include "ui/TransitionCompositor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "uikit/FadeTweener.h"
#include "uikit/ScaleTweener.h"

namespace Quorv::Zindar::UI {

void TransitionCompositor::Awake() {
    _fadeTweener = GetGameObject()->GetComponent<UIKit::Tweeners::FadeTweener>();
    if (!_fadeTweener)
        Engine::Log::Error(
            "TransitionCompositor on '{}' has no FadeTweener beside it; add one, the cover will not fade",
            GetGameObject()->Name());
}

void TransitionCompositor::Show(const Action &onComplete) {
    if (_fadeTweener) {
        // The logo's scaling is started separately below and never delays onComplete.
        _fadeTweener->FadeIn(_showTweenKey, nullptr, onComplete);
    } else if (onComplete) {
        onComplete(); // the flow must not stall on a broken cover
    }
    if (_logo) _logo->ScaleTo(_hideScale, _showTweenKey);
}

void TransitionCompositor::Hide(const Action &onComplete) {
    if (_fadeTweener) {
        _fadeTweener->FadeOut(_hideTweenKey, nullptr, onComplete);
    } else if (onComplete) {
        onComplete();
    }
    if (_logo) _logo->ScaleFrom(_hideScale, _hideTweenKey);
}

// Resets the fade alone; the logo's animations are left for replay.
void TransitionCompositor::ClearTweens() {
    if (_fadeTweener) _fadeTweener->ResetTweens();
}

} // namespace Quorv::Zindar::UI
