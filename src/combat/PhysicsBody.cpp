/*
 * Keeps one static map from game object to body, filled on wake and cleared on destroy, so a
 * contact handler gets from a collider to its body by a single hash lookup.
 */
#include "combat/PhysicsBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <unordered_map>

namespace Quorv::Zindar::Game {

namespace {
std::unordered_map<const Engine::GameObject *, PhysicsBody *> &Registry() {
    static std::unordered_map<const Engine::GameObject *, PhysicsBody *> registry;
    return registry;
}
} // namespace

void PhysicsBody::Awake() {
    onDespawnEvent.Reserve(kExpectedWatchers);
    _collider = GetGameObject()->GetComponent<Engine::Collider>();
    _body = GetGameObject()->GetComponent<Engine::Rigidbody>();
    Registry()[GetGameObject()] = this;
}

void PhysicsBody::OnDestroy() {
    auto it = Registry().find(GetGameObject());
    // A body that woke later on the same object has overwritten the entry, which must then stay.
    if (it != Registry().end() && it->second == this) Registry().erase(it);
}

PhysicsBody *PhysicsBody::Of(const Engine::Collider &collider) {
    auto it = Registry().find(collider.GetGameObject());
    return it == Registry().end() ? nullptr : it->second;
}

void PhysicsBody::Despawn() {
    if (_body) {
        _body->SetVelocity(glm::vec3(0.0f));
        _body->SetAngularVelocity(glm::vec3(0.0f));
    }
    // Raised before the base class despawns the object, so subscribers can let go of it first.
    if (onDespawnEvent.HasSubscribers()) onDespawnEvent.Raise(this);
    PoolObject::Despawn();
}

} // namespace Quorv::Zindar::Game
