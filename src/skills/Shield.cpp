/*
 * Runs the life of a bubble: a spawn starts the timer, Update keeps the bubble on its target and
 * fires the raise effect once, and expiry goes through the same Despawn that outside callers use.
 */
#include "skills/Shield.h"

#include "engine/core/Transform.h"
#include "fx/ParticleSystemController.h"
#include "kit/Routines.h"

namespace Quorv::Zindar::Skills {

void Shield::Awake() {
    _despawnEnumerator = Engine::WaitForSeconds(_data.Duration());
    SetOnSpawn([this] { StartDespawnRoutine(); });
}

void Shield::StartDespawnRoutine() {
    _raisePending = true;
    // A second spawn restarts the full duration; otherwise the older timer would end the new life
    // early.
    if (_despawnRoutine.IsSet()) StopRoutine(_despawnRoutine);
    _despawnRoutine =
        StartRoutine(GamedevKit::Utils::Routines::DoActionAfter([this] { Expire(); }, _despawnEnumerator));
}

void Shield::Expire() {
    _targetTransform = nullptr;
    Despawn();
}

void Shield::Despawn() {
    _raisePending = false;
    if (_despawnRoutine.IsSet()) StopRoutine(_despawnRoutine);
    _despawnRoutine = {};
    PoolObject::Despawn();
}

void Shield::Update() {
    if (!_targetTransform) return;
    GetTransform()->SetPosition(_targetTransform->Position());
    // the spawn comes before the pawn is known: the wave waits until the bubble stands there
    if (!_raisePending) return;
    _raisePending = false;
    if (_raiseEffect) _raiseEffect->Emit();
}

} // namespace Quorv::Zindar::Skills
