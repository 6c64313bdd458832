/*
 * Runs a shield bubble's lifetime: the pool's spawn callback starts a timer, Update copies the
 * target's position while there is one, and both expiry and an outside despawn go through Despawn,
 * which cancels the timer before the pool takes over.
 */
#include "skills/Shield.h"

#include "engine/core/Transform.h"
#include "kit/Routines.h"

namespace Quorv::Zindar::Skills {

void Shield::Awake() {
    _despawnEnumerator = Engine::WaitForSeconds(_data.Duration());
    SetOnSpawn([this] { StartDespawnRoutine(); });
}

void Shield::StartDespawnRoutine() {
    // Restarting during a running timer must cancel it first, or the old one could end the new
    // lifetime early.
    if (_despawnRoutine.IsSet()) StopRoutine(_despawnRoutine);
    _despawnRoutine =
        StartRoutine(GamedevKit::Utils::Routines::DoActionAfter([this] { Expire(); }, _despawnEnumerator));
}

void Shield::Expire() {
    _targetTransform = nullptr;
    Despawn();
}

void Shield::Despawn() {
    if (_despawnRoutine.IsSet()) StopRoutine(_despawnRoutine);
    _despawnRoutine = {};
    PoolObject::Despawn();
}

void Shield::Update() {
    if (_targetTransform) GetTransform()->SetPosition(_targetTransform->Position());
}

} // namespace Quorv::Zindar::Skills
