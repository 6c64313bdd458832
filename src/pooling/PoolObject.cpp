/*
 * Takes a pooled object out of play, at once or after a delay. The timed form ends in the
 * immediate one, so an override of Despawn() runs in both cases.
 */
#include "pooling/PoolObject.h"

#include "engine/core/Transform.h"
#include "kit/Routines.h"

namespace Quorv::Zindar::Pooling {

// The callback runs first, while the object is still active and in its place.
void PoolObject::Despawn() {
    if (_onDespawn) _onDespawn();
    if (_despawnRoutine.IsSet()) StopRoutine(_despawnRoutine);
    Managers::PoolManager::Instance()->Return(_id, GetGameObject());
}

void PoolObject::Despawn(float seconds) {
    // A second timed return replaces the first, so the object returns once.
    if (_despawnRoutine.IsSet()) StopRoutine(_despawnRoutine);
    _despawnRoutine = StartRoutine(GamedevKit::Utils::Routines::DoActionAfter(
        [this] {
            // Cleared before the call, so Despawn() does not stop the routine that is running it.
            _despawnRoutine = {};
            Despawn();
        },
        seconds, nullptr));
}

void PoolObject::ResetLocalTransform() {
    Engine::Transform *t = GetTransform();
    t->SetLocalPosition(glm::vec3(0.0f));
    t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalScale(glm::vec3(1.0f));
}

} // namespace Quorv::Zindar::Pooling
