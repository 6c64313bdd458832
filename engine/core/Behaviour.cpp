/*
 * Passes a component's enable changes and routine calls on to the world, reached through its
 * object. GetTransform and GetWorld read _gameObject untested, so they need
 * GameObject::AttachComponentInternal to have run, which is after the component's constructor.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/World.h"

namespace Engine {

Transform *Behaviour::GetTransform() const { return &_gameObject->GetTransform(); }

World &Behaviour::GetWorld() const { return _gameObject->GetWorld(); }

void Behaviour::SetEnabled(bool enabled) {
    // Repeated values stop here, so the world hears of real changes alone; a destroyed component
    // keeps its last flag.
    if (_enabled == enabled || _destroyed) return;
    _enabled = enabled;
    if (enabled)
        GetWorld().ActivateComponentInternal(*this);
    else
        GetWorld().DisableComponentInternal(*this);
}

RoutineHandle Behaviour::StartRoutine(RoutineBody body) { return GetWorld().StartRoutine(*this, std::move(body)); }

RoutineHandle Behaviour::StartRoutine(DeferredAction deferred) {
    return GetWorld().StartRoutine(*this, std::move(deferred));
}

void Behaviour::StopRoutine(RoutineHandle &handle) { GetWorld().StopRoutine(handle); }

void Behaviour::StopAllRoutines() { GetWorld().StopAllRoutines(*this); }

bool Behaviour::IsRoutineRunning(const RoutineHandle &handle) const { return GetWorld().IsRoutineRunning(handle); }

} // namespace Engine
