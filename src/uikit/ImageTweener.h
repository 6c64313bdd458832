#pragma once

#include "uikit/BaseTweener.h"

#include <glm/vec4.hpp>

namespace Engine {
class Image;
}

namespace Quorv::UIKit::Tweeners {

// Tints the Image on its object away from its original colour and back.
class ImageTweener : public BaseTweener {
public:
    void Awake() override; // the original colour is the image's colour now

    // From slot: from the original colour to `color`.
    void ColorizeFrom(glm::vec4 color, const GamedevKit::DataStructures::TweenKey &tweenKey,
                      const Action &onStart = nullptr, const Action &onComplete = nullptr);
    // To slot: from `color` to the original colour.
    void ColorizeTo(glm::vec4 color, const GamedevKit::DataStructures::TweenKey &tweenKey,
                    const Action &onStart = nullptr, const Action &onComplete = nullptr);

private:
    Tweening::TweenHandle Colorize(glm::vec4 from, glm::vec4 to, const GamedevKit::DataStructures::TweenKey &tweenKey,
                                   const Action &onComplete) const;

    Engine::Image *_image = nullptr; // on the same object
    glm::vec4 _originalColor{1.0f};  // RGBA
};

} // namespace Quorv::UIKit::Tweeners
