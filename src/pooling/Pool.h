#pragma once

#include "engine/core/RingQueue.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Quorv::Zindar::Pooling {

// Free instances of one template, waiting inactive under a container node.
class Pool {
public:
    explicit Pool(Engine::Transform *container) : _transform(container) {}

    Engine::Transform *Transform() const { return _transform; }
    Engine::RingQueue<Engine::GameObject *> &Queue() { return _queue; }
    const Engine::RingQueue<Engine::GameObject *> &Queue() const { return _queue; }

private:
    Engine::Transform *_transform;
    Engine::RingQueue<Engine::GameObject *> _queue;
};

} // namespace Quorv::Zindar::Pooling
