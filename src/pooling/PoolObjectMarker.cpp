/*
 * Spawns the marker's template at the marker's own position and rotation, with no parent, and
 * keeps the result; without a template it logs an error and spawns nothing.
 */
#include "pooling/PoolObjectMarker.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "pooling/PoolObject.h"

namespace Quorv::Zindar::Pooling {

void PoolObjectMarker::Spawn() {
    if (!_poolObject) {
        Engine::Log::Error("PoolObjectMarker '{}' has no template to spawn; assign one", GetGameObject()->Name());
        return;
    }
    const Engine::Transform *t = GetTransform();
    _poolObjectInstance = _poolObject->Spawn(t->Position(), t->Rotation(), nullptr, true);
}

} // namespace Quorv::Zindar::Pooling
