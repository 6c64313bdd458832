/*
 * Packs a callback and its delay into an Engine::DeferredAction for the caller to start; no
 * callback runs here. The kind records which of the delay fields was filled in.
 */
#include "kit/Routines.h"

namespace Quorv::GamedevKit::Utils {

// The type of the second argument picks the unit: 2 means two frames, 2.0f two seconds.
Engine::DeferredAction Routines::DoActionAfter(Action action, int frames, Action everyLoopAction) {
    Engine::DeferredAction deferred;
    deferred.kind = Engine::DeferredAction::Kind::Frames;
    deferred.frames = frames;
    deferred.action = std::move(action);
    deferred.everyLoopAction = std::move(everyLoopAction);
    return deferred;
}

Engine::DeferredAction Routines::DoActionAfter(Action action, float seconds, Action everyLoopAction) {
    Engine::DeferredAction deferred;
    deferred.kind = Engine::DeferredAction::Kind::Seconds;
    deferred.seconds = seconds;
    deferred.action = std::move(action);
    deferred.everyLoopAction = std::move(everyLoopAction);
    return deferred;
}

Engine::DeferredAction Routines::DoActionAfter(Action action, const Engine::WaitForSeconds &wait) {
    Engine::DeferredAction deferred;
    deferred.kind = Engine::DeferredAction::Kind::Wait;
    // Only the address is kept, so the wait object must outlive the deferred action.
    deferred.wait = &wait; // made once by the caller and reused
    deferred.action = std::move(action);
    return deferred;
}

} // namespace Quorv::GamedevKit::Utils
