#pragma once

#include "uikit/BaseTweener.h"

namespace Engine {
class CanvasGroup;
}

namespace Quorv::UIKit::Tweeners {

// Fades a whole element through the CanvasGroup on its object, and switches
// its input: it blocks input from the start of every fade-in and stops when a
// fade-out completes.
class FadeTweener : public BaseTweener {
public:
    void Awake() override;

    // To slot: opacity 0 to 1.
    void FadeIn(const GamedevKit::DataStructures::TweenKey &tweenKey, const Action &onStart = nullptr,
                const Action &onComplete = nullptr);
    // From slot: opacity 1 to 0, then input passes through.
    void FadeOut(const GamedevKit::DataStructures::TweenKey &tweenKey, const Action &onStart = nullptr,
                 const Action &onComplete = nullptr);

private:
    Engine::CanvasGroup *_canvasGroup = nullptr; // on the same object
};

} // namespace Quorv::UIKit::Tweeners
