#pragma once

#include "uikit/Compositor.h"
#include "uikit/TweenKey.h"

#include <glm/vec3.hpp>

#include <functional>

namespace Quorv::UIKit::Tweeners {
class FadeTweener;
class ScaleTweener;
} // namespace Quorv::UIKit::Tweeners

namespace Quorv::Zindar::UI {

// Moves the screen cover: the whole cover fades while the logo scales. The
// fade's animations keep the completion action of their first use until
// ClearTweens; the logo's are made once and replayed.
class TransitionCompositor : public UIKit::Compositor {
public:
    using Action = std::function<void()>;

    void Awake() override; // finds the fade tweener on the same object

    void Show(const Action &onComplete);
    void Hide(const Action &onComplete);
    void ClearTweens();

    // authored
    void SetLogo(UIKit::Tweeners::ScaleTweener *logo) { _logo = logo; }
    void SetShowTweenKey(GamedevKit::DataStructures::TweenKey key) { _showTweenKey = key; }
    void SetHideTweenKey(GamedevKit::DataStructures::TweenKey key) { _hideTweenKey = key; }
    void SetHideScale(glm::vec3 scale) { _hideScale = scale; }
    GamedevKit::DataStructures::TweenKey ShowTweenKey() const { return _showTweenKey; }
    GamedevKit::DataStructures::TweenKey HideTweenKey() const { return _hideTweenKey; }

private:
    UIKit::Tweeners::ScaleTweener *_logo = nullptr;
    GamedevKit::DataStructures::TweenKey _showTweenKey;
    GamedevKit::DataStructures::TweenKey _hideTweenKey;
    glm::vec3 _hideScale{1.0f}; // the logo's scale while the cover is away
    UIKit::Tweeners::FadeTweener *_fadeTweener = nullptr;
};

} // namespace Quorv::Zindar::UI
