#pragma once

#include "uikit/tween/TweenHandle.h"

#include <cstddef>
#include <cstdint>

namespace Quorv::UIKit::Tweening {

class Tween;

// Storage of every tween of the active world (each world keeps a pool of its
// own). Tweens are never freed while their world lives, so a pointer to one
// stays valid; a handle's generation tells whether it is still the same
// animation. The pool only grows, to the most tweens alive at once.
class TweenPool {
public:
    TweenPool() = delete;

    // Advances every playing tween by one frame and runs the completion
    // actions of those that finish. Tweens made, restarted or killed by those
    // actions are safe: a restarted one waits for the next frame.
    static void Step(float deltaTime, float unscaledDeltaTime);

    // Kills every tween in use (none completes).
    static void KillAll();

    static std::size_t InUseCount();

    // ---- tween internals
    static Tween &AcquireInternal();
    static void ReleaseInternal(Tween &tween);
    static void RetireInternal(Tween &tween); // its world ends; the tween may go to another world
    static TweenHandle HandleInternal(Tween &tween);
    static bool SteppingInternal();
    static std::uint64_t StepSerialInternal();
};

} // namespace Quorv::UIKit::Tweening
