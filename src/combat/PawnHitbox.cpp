#include "combat/PawnHitbox.h"

#include "combat/Health.h"
#include "combat/Movement.h"
#include "combat/Pawn.h"
#include "combat/PawnHurtbox.h"
#include "combat/PhysicsBody.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Quorv::Zindar::Game {

namespace {
// Degrees between two vectors, 0 when either has no length. In double, so
// a hit on a zone's bound lands on it rather than a rounding step away.
float AngleBetween(glm::vec3 a, glm::vec3 b) {
    const glm::dvec3 x(a);
    const glm::dvec3 y(b);
    const double lengths = std::sqrt(glm::dot(x, x) * glm::dot(y, y));
    if (lengths < 1e-15) return 0.0f;
    return static_cast<float>(glm::degrees(std::acos(std::clamp(glm::dot(x, y) / lengths, -1.0, 1.0))));
}
} // namespace

void PawnHitbox::Awake() {
    Hitbox::Awake();
    // every continuous hurtbox that touched the hitbox stays subscribed until
    // the kill; the first may come mid-match on a pawn fresh from its pool
    onKilledEvent.Reserve(kExpectedWatchers);
    Box();
}

void PawnHitbox::OnEnable() {
    assert(_pawn && "a pawn hitbox needs its pawn (SetPawn) before it wakes");
    if (_pawn) _pawn->onKilledEvent.Subscribe(this, &PawnHitbox::ExecuteOnKilled);
}

void PawnHitbox::OnDisable() {
    if (_pawn) _pawn->onKilledEvent.Unsubscribe(this, &PawnHitbox::ExecuteOnKilled);
}

void PawnHitbox::ExecuteOnKilled(Pawn *) {
    if (onKilledEvent.HasSubscribers()) onKilledEvent.Raise(this);
}

Engine::BoxCollider *PawnHitbox::Box() {
    if (!_box) _box = GetComponent<Engine::BoxCollider>();
    return _box;
}

void PawnHitbox::AdjustCollider(glm::vec3 center, glm::vec3 size) {
    Engine::BoxCollider *box = Box();
    assert(box && "a pawn hitbox's volume is a box collider on its object");
    box->SetCenter(center);
    box->SetSize(size);
}

float PawnHitbox::CalculateDamage(glm::vec3 sourcePosition, float damage) const {
    const Engine::Transform *transform = GetTransform();
    glm::vec3 direction = sourcePosition - transform->Position();
    direction.y = 0.0f;
    const float angle = AngleBetween(transform->Forward(), direction);
    for (const Zone &zone : _zones)
        if (angle < zone.angle) return damage * zone.multiplier;
    return damage;
}

bool PawnHitbox::AddDamage(Hurtbox &hurtbox, const Damage &damage) {
    const PawnHurtbox *pawnHurtbox = hurtbox.AsPawnHurtbox();
    if (pawnHurtbox && pawnHurtbox->Owner() == _pawn) return false; // no self-damage
    // Accepted even when the health no longer takes damages: the dealer hit.
    _pawn->GetHealth().AddDamage(damage);
    return true;
}

void PawnHitbox::AddForce(glm::vec3 force, Engine::ForceMode mode) {
    const PhysicsBody *body = _pawn->GetMovement().GetPhysicsBody();
    if (!body || !body->Body()) return;
    body->Body()->AddForce(force, mode);
}

} // namespace Quorv::Zindar::Game
