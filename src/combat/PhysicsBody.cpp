#include "combat/PhysicsBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Quorv::Zindar::Game {

void PhysicsBody::Awake() {
    _collider = GetGameObject()->GetComponent<Engine::Collider>();
    _body = GetGameObject()->GetComponent<Engine::Rigidbody>();
}

void PhysicsBody::Despawn() {
    if (_body) {
        _body->SetVelocity(glm::vec3(0.0f));
        _body->SetAngularVelocity(glm::vec3(0.0f));
    }
    if (onDespawnEvent.HasSubscribers()) onDespawnEvent.Raise(this);
    PoolObject::Despawn();
}

} // namespace Quorv::Zindar::Game
