#pragma once

#include "engine/core/Behaviour.h"

namespace Quorv::Zindar::Pooling {

class PoolObject;

// Placeholder a level designer puts into a scene: spawns a pooled object at
// its own place when the level loads.
class PoolObjectMarker : public Engine::Behaviour {
public:
    void SetPoolObject(PoolObject *poolObjectTemplate) { _poolObject = poolObjectTemplate; }
    PoolObject *PoolObjectInstance() const { return _poolObjectInstance; }

    virtual void Spawn();

protected:
    PoolObject *_poolObject = nullptr; // template, authored
    PoolObject *_poolObjectInstance = nullptr;
};

} // namespace Quorv::Zindar::Pooling
