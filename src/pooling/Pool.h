#pragma once

#include "engine/core/RingQueue.h"

#include <cstddef>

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

    // Instances made for this pool, free or taken.
    std::size_t Instances() const { return _instances; }
    std::size_t Taken() const { return _instances > _queue.Count() ? _instances - _queue.Count() : 0; }
    // The most instances taken at the same time so far.
    std::size_t PeakTaken() const { return _peakTaken; }

    // The manager's bookkeeping: an instance made for the pool, one handed out.
    void CountNewInstance() { ++_instances; }
    void NoteTaken() {
        if (Taken() > _peakTaken) _peakTaken = Taken();
    }

private:
    Engine::Transform *_transform;
    Engine::RingQueue<Engine::GameObject *> _queue;
    std::size_t _instances = 0;
    std::size_t _peakTaken = 0;
};

} // namespace Quorv::Zindar::Pooling
