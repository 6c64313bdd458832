/*
 * Plays the scale tweens behind the full-screen texts and hands each one the caller's completion
 * action. With no tweener the action is called at once, so a count-in runs through all its steps
 * to the end within one call instead of stalling.
 */
#include "ui/FullscreenTextCompositor.h"

#include "uikit/ScaleTweener.h"

namespace Quorv::Zindar::UI {

// set at wake too, so a count asked for before the first frame is already on game time
void FullscreenTextCompositor::Awake() {
    if (_textTweener) _textTweener->SetIgnoreTime(false);
}

void FullscreenTextCompositor::Start() {
    if (_textTweener) _textTweener->SetIgnoreTime(false);
}

void FullscreenTextCompositor::Count(const Action &onComplete) {
    if (!_textTweener) {
        if (onComplete) onComplete();
        return;
    }
    _textTweener->ScaleTo(_fromScale, GamedevKit::DataStructures::TweenKey(1.0f, _ease), nullptr, onComplete);
}

void FullscreenTextCompositor::StartGame(const Action &onComplete) {
    if (!_textTweener) {
        if (onComplete) onComplete();
        return;
    }
    _textTweener->ScaleFrom(_toScale, _startGameTweenKey, nullptr, onComplete);
}

void FullscreenTextCompositor::EndGame(const Action &onComplete) {
    if (!_textTweener) {
        if (onComplete) onComplete();
        return;
    }
    _textTweener->ScaleFrom(_endGameScale, _endGameTweenKey, nullptr, onComplete);
}

// Needed before another caller's actions can take effect, because the tweens hold on to the first
// ones.
void FullscreenTextCompositor::ClearTweens() {
    if (_textTweener) _textTweener->ResetTweens();
}

} // namespace Quorv::Zindar::UI
