/*
 * Switches the cover's canvas on and off around the animations that the compositor runs. Show
 * enables the canvas before the animation starts, while Hide disables it only from the completion
 * callback. Without a compositor both complete inside the call, so a waiting caller goes on.
 */
#include "ui/Transition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "kit/Extensions.h"
#include "ui/TransitionCompositor.h"

namespace Quorv::Zindar::UI {

void Transition::Awake() {
    Engine::GameObject *object = GetGameObject();
    _canvas = object->GetComponent<Engine::Canvas>();
    _rectTransform = object->GetComponent<Engine::RectTransform>();
    _transitionCompositor = object->GetComponent<TransitionCompositor>();
    if (!_canvas || !_transitionCompositor)
        Engine::Log::Error("Transition '{}' needs a Canvas and a TransitionCompositor on its object", object->Name());
    SetOnSpawn([this] {
        if (_canvas) _canvas->SetEnabled(false);
    });
}

void Transition::Show(const Action &onComplete) {
    if (_canvas) _canvas->SetEnabled(true);
    if (_transitionCompositor) {
        _transitionCompositor->Show(onComplete);
    } else if (onComplete) {
        onComplete();
    }
}

void Transition::Hide(const Action &onComplete) {
    // Holds a copy of `onComplete`, because the fade may end after the caller's reference is gone.
    // The caller's action runs first, then the canvas goes off, and the animations are cleared
    // last.
    auto done = [this, onComplete] {
        if (onComplete) onComplete();
        if (_canvas) _canvas->SetEnabled(false);
        // fresh animations next time, with the next callers' actions
        if (_transitionCompositor) _transitionCompositor->ClearTweens();
    };
    if (_transitionCompositor) {
        _transitionCompositor->Hide(done);
    } else {
        done();
    }
}

void Transition::FitBackground(float cameraAspect) {
    if (!_backgroundRect || !_rectTransform) {
        Engine::Log::Warn("Transition: no background rectangle to fit; the cover keeps its size");
        return;
    }
    // An aspect below 1, such as 9/16 = 0.5625, means a screen taller than it is wide.
    GamedevKit::Extensions::FitToRect(*_backgroundRect, cameraAspect < 1.0f, *_rectTransform);
}

} // namespace Quorv::Zindar::UI
