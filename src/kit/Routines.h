#pragma once

#include "engine/core/Routine.h"

#include <functional>

namespace Quorv::GamedevKit::Utils {

// Deferred actions. Each form answers a deferred action for a component to
// start (Behaviour::StartRoutine); its first step runs in the frame it is
// started. The frame loop runs them without allocating.
class Routines {
public:
    using Action = std::function<void()>;

    // Runs `action` after `frames` frames; `everyLoopAction` on each frame
    // before that. With 0 frames the action runs at once.
    static Engine::DeferredAction DoActionAfter(Action action, int frames, Action everyLoopAction);

    // Runs `action` once `seconds` of scaled frame time have been added up;
    // paused time does not count.
    static Engine::DeferredAction DoActionAfter(Action action, float seconds, Action everyLoopAction);

    // Runs `action` when the engine resumes the routine after `wait`.
    static Engine::DeferredAction DoActionAfter(Action action, const Engine::WaitForSeconds &wait);
};

} // namespace Quorv::GamedevKit::Utils
