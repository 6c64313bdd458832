/*
 * Animates the image's colour between a given tint and the colour read in Awake. Both directions
 * are built by Colorize, kept in the base class's slots and replayed from there. Without an Image
 * the calls return before running onStart or onComplete.
 */
#include "uikit/ImageTweener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "uikit/tween/Tween.h"

namespace Quorv::UIKit::Tweeners {

using GamedevKit::DataStructures::TweenKey;
using Tweening::Tween;

void ImageTweener::Awake() {
    BaseTweener::Awake();
    _image = GetComponent<Engine::Image>();
    if (!_image) {
        Engine::Log::Error("ImageTweener on '{}' finds no Image on its object; add one, it does not tint until then",
                           GetGameObject()->Name());
        return;
    }
    // Read this once, so a colour set on the image later does not become the one that tints return
    // to.
    _originalColor = _image->Color();
}

Tweening::TweenHandle ImageTweener::Colorize(glm::vec4 from, glm::vec4 to, const TweenKey &tweenKey,
                                             const Action &onComplete) const {
    Engine::Image *image = _image;
    Tweening::TweenHandle tween =
        Tween::To([image] { return image->Color(); }, [image](glm::vec4 color) { image->SetColor(color); }, to,
                  tweenKey.duration);
    tween->SetFrom(from);
    return Prepare(tween, tweenKey, onComplete);
}

void ImageTweener::ColorizeFrom(glm::vec4 color, const TweenKey &tweenKey, const Action &onStart,
                                const Action &onComplete) {
    if (!_image) return;
    // `color` is fixed when the slot is filled: a first call with red and a second with blue both
    // tint to red until ResetTweens. The alpha is animated along with the other channels.
    if (!FromTween()) SetFromTween(Colorize(_originalColor, color, tweenKey, onComplete));
    PlayFromTween(onStart);
}

void ImageTweener::ColorizeTo(glm::vec4 color, const TweenKey &tweenKey, const Action &onStart,
                              const Action &onComplete) {
    if (!_image) return;
    if (!ToTween()) SetToTween(Colorize(color, _originalColor, tweenKey, onComplete));
    PlayToTween(onStart);
}

} // namespace Quorv::UIKit::Tweeners
