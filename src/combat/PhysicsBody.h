#pragma once

#include "engine/core/Event.h"
#include "pooling/PoolObject.h"

namespace Engine {
class Collider;
class Rigidbody;
} // namespace Engine

namespace Quorv::Zindar::Game {

// The pooled physics body that carries a pawn's driving forces (a sphere
// tagged "Motor") or a pickup's volume (tagged "Pickupable").
class PhysicsBody : public Pooling::PoolObject {
public:
    // Detectors that hold one pawn's body at once in a crowded arena, each
    // subscribed to its despawn.
    static constexpr std::size_t kExpectedWatchers = 64;

    void Awake() override;
    void OnDestroy() override;

    // The body on a collision volume's object, registered when it wakes, so
    // contact handlers need no component search.
    static PhysicsBody *Of(const Engine::Collider &collider);

    Engine::Collider *Collider() const { return _collider; }
    Pooling::PoolObject *Owner() const { return _owner; }
    void SetOwner(Pooling::PoolObject *owner) { _owner = owner; }
    Engine::Rigidbody *Body() const { return _body; }

    // Velocity and spin become zero, the despawn event is raised, then the
    // body returns to its pool.
    void Despawn() override;

    Engine::Event<PhysicsBody *> onDespawnEvent;

private:
    Engine::Collider *_collider = nullptr;
    Pooling::PoolObject *_owner = nullptr;
    Engine::Rigidbody *_body = nullptr;
};

} // namespace Quorv::Zindar::Game
