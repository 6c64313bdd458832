#pragma once

#include "pooling/PoolObject.h"

#include <functional>

namespace Engine {
class Canvas;
class RectTransform;
} // namespace Engine

namespace Quorv::Zindar::UI {

class TransitionCompositor;

// The full-screen cover that hides scene loads. A spawned cover stays
// invisible until Show; each Hide ends by discarding the fade's animations,
// so the next Show and Hide report to their own callers.
class Transition : public Pooling::PoolObject {
public:
    using Action = std::function<void()>;

    void Awake() override; // finds the canvas, rectangle and compositor; registers the spawn action

    // Canvas on at once; `onComplete` runs when the cover is full.
    void Show(const Action &onComplete);
    // `onComplete` runs when the cover has gone, before the canvas goes off.
    void Hide(const Action &onComplete);
    void Hide() { Hide(nullptr); }
    // Covers the screen with the background, keeping its aspect.
    void FitBackground(float cameraAspect);

    void SetBackgroundRect(Engine::RectTransform *rect) { _backgroundRect = rect; } // authored

private:
    Engine::RectTransform *_backgroundRect = nullptr;
    Engine::Canvas *_canvas = nullptr;
    Engine::RectTransform *_rectTransform = nullptr;
    TransitionCompositor *_transitionCompositor = nullptr;
};

} // namespace Quorv::Zindar::UI
