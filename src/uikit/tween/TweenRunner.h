#pragma once

#include "kit/Singleton.h"

namespace Quorv::UIKit::Tweening {

// Advances every tween once per frame, in its Update: game-time tweens by the
// scaled frame time, real-time ones by the unscaled one. The game makes one
// that lives through scene loads; a second one destroys its own object.
// Without a runner tweens hold still.
class TweenRunner : public GamedevKit::Core::Singleton<TweenRunner> {
public:
    void Update() override;
    // Kills every tween: nothing would advance them any more, and what they
    // animate goes with the world.
    void OnDestroy() override;
};

} // namespace Quorv::UIKit::Tweening
