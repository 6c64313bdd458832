#pragma once

#include "uikit/Compositor.h"
#include "uikit/TweenKey.h"
#include "uikit/tween/Ease.h"

#include <glm/vec3.hpp>

#include <functional>

namespace Quorv::UIKit::Tweeners {
class ScaleTweener;
}

namespace Quorv::Zindar::UI {

// Scales the count-in and end-of-match text. Its tweener follows game time,
// so pausing freezes the texts; each tween keeps the completion action of its
// first use until ClearTweens.
class FullscreenTextCompositor : public UIKit::Compositor {
public:
    using Action = std::function<void()>;

    void Awake() override;
    void Start() override;

    // One count step: from _fromScale to the rest scale in 1 s.
    void Count(const Action &onComplete);
    void StartGame(const Action &onComplete); // rest scale to _toScale
    void EndGame(const Action &onComplete);   // rest scale to _endGameScale
    void ClearTweens();

    // authored
    void SetTextTweener(UIKit::Tweeners::ScaleTweener *tweener) { _textTweener = tweener; }
    void SetEase(UIKit::Tweening::Ease ease) { _ease = ease; }
    UIKit::Tweening::Ease GetEase() const { return _ease; }
    void SetStartGameTweenKey(GamedevKit::DataStructures::TweenKey key) { _startGameTweenKey = key; }
    void SetEndGameTweenKey(GamedevKit::DataStructures::TweenKey key) { _endGameTweenKey = key; }
    void SetScales(glm::vec3 fromScale, glm::vec3 toScale, glm::vec3 endGameScale) {
        _fromScale = fromScale;
        _toScale = toScale;
        _endGameScale = endGameScale;
    }
    GamedevKit::DataStructures::TweenKey StartGameTweenKey() const { return _startGameTweenKey; }
    GamedevKit::DataStructures::TweenKey EndGameTweenKey() const { return _endGameTweenKey; }

private:
    UIKit::Tweeners::ScaleTweener *_textTweener = nullptr;
    UIKit::Tweening::Ease _ease = UIKit::Tweening::Ease::Linear; // of the count steps
    GamedevKit::DataStructures::TweenKey _startGameTweenKey{1.0f, GamedevKit::Utils::Easings::Type::OutBack};
    GamedevKit::DataStructures::TweenKey _endGameTweenKey{1.0f, GamedevKit::Utils::Easings::Type::OutBack};
    glm::vec3 _fromScale{1.0f};
    glm::vec3 _toScale{1.0f};
    glm::vec3 _endGameScale{1.0f};
};

} // namespace Quorv::Zindar::UI
