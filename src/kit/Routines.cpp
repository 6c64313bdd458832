#include "kit/Routines.h"

#include "engine/core/Time.h"

namespace Quorv::GamedevKit::Utils {

Engine::RoutineBody Routines::DoActionAfter(Action action, int frames, Action everyLoopAction) {
    return [action = std::move(action), everyLoopAction = std::move(everyLoopAction), frames,
            counter = 0]() mutable {
        if (counter >= frames) {
            if (action) action();
            return Engine::Yield::Done();
        }
        if (everyLoopAction) everyLoopAction();
        ++counter;
        return Engine::Yield::NextFrame();
    };
}

Engine::RoutineBody Routines::DoActionAfter(Action action, float seconds, Action everyLoopAction) {
    return [action = std::move(action), everyLoopAction = std::move(everyLoopAction), seconds,
            elapsed = 0.0f]() mutable {
        if (!(elapsed < seconds)) {
            if (action) action();
            return Engine::Yield::Done();
        }
        if (everyLoopAction) everyLoopAction();
        elapsed += Engine::Time::DeltaTime();
        return Engine::Yield::NextFrame();
    };
}

Engine::RoutineBody Routines::DoActionAfter(Action action, const Engine::WaitForSeconds &wait) {
    const Engine::WaitForSeconds *waitObject = &wait; // made once by the caller and reused
    return [action = std::move(action), waitObject, waiting = false]() mutable {
        if (!waiting) {
            waiting = true;
            return Engine::Yield::For(*waitObject);
        }
        if (action) action();
        return Engine::Yield::Done();
    };
}

} // namespace Quorv::GamedevKit::Utils
