/*
 * Keeps two lists of transforms in step with what overlaps the trigger, sorting each collider by
 * its object's tag. Entering adds a transform and subscribes to the event that announces its
 * removal; leaving undoes both. When a body despawns or a pickup is taken, RemoveFromDetection
 * does the same cleanup without relying on an exit report. The owner's body is skipped, so it has
 * to be set before contacts arrive.
 */
#include "combat/DetectionCollider.h"

#include "combat/Collectible.h"
#include "combat/PhysicsBody.h"
#include "engine/core/Tags.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace Quorv::Zindar::Game {

namespace {

// The tag is looked up on the first call and kept, sparing a lookup by name on each contact.
const Engine::TagId &MotorTag() {
    static const Engine::TagId tag = Engine::Tags::Id("Motor");
    return tag;
}

const Engine::TagId &PickupableTag() {
    static const Engine::TagId tag = Engine::Tags::Id("Pickupable");
    return tag;
}

// Removes one entry at most and does nothing for a node that is absent, which happens when an exit
// follows Clear. Removing B from A, B, C leaves A, C.
void Remove(std::vector<Engine::Transform *> &list, Engine::Transform *node) {
    auto it = std::find(list.begin(), list.end(), node);
    if (it != list.end()) list.erase(it); // order of entry is kept
}

// A body tagged "Pickupable" is always owned by a pickup (the templates are
// authored so), which spares a cast on the contact path.
Collectible *PickupableOf(const Engine::Collider &collider) {
    // A collider without a body and a body without an owner both yield null, so callers need a
    // single test.
    PhysicsBody *body = PhysicsBody::Of(collider);
    return body ? static_cast<Collectible *>(body->Owner()) : nullptr;
}

} // namespace

void DetectionCollider::Awake() {
    _collider = GetGameObject()->GetComponent<Engine::Collider>();
    _nearbyPawns.reserve(kExpectedPawns);
    _nearbyPickupables.reserve(kExpectedPickupables);
}

void DetectionCollider::OnTriggerEnter(Engine::Collider &other) {
    const Engine::GameObject &object = *other.GetGameObject();
    if (object.CompareTag(MotorTag())) {
        PhysicsBody *body = PhysicsBody::Of(other);
        if (!body || body == _ownerPhysicsBody) return;
        // The event's argument type picks the overload of RemoveFromDetection, here the one taking
        // a PhysicsBody.
        body->onDespawnEvent.Subscribe(this, &DetectionCollider::RemoveFromDetection);
        _nearbyPawns.push_back(body->GetTransform());
    } else if (object.CompareTag(PickupableTag())) {
        Collectible *pickupable = PickupableOf(other);
        if (!pickupable) return;
        PhysicsBody *body = pickupable->PhysicsBody();
        pickupable->onPickup.Subscribe(this, &DetectionCollider::RemoveFromDetection);
        // The list holds the body's transform, not the pickup's, so removal must go through the
        // body too. A pickup with no body is subscribed to but never listed.
        if (body) _nearbyPickupables.push_back(body->GetTransform());
    }
}

void DetectionCollider::OnTriggerExit(Engine::Collider &other) {
    const Engine::GameObject &object = *other.GetGameObject();
    if (object.CompareTag(MotorTag())) {
        PhysicsBody *body = PhysicsBody::Of(other);
        // Must match the test made on entry: if the owner changed in between, a listed body could
        // be skipped here and stay in the list.
        if (!body || body == _ownerPhysicsBody) return;
        body->onDespawnEvent.Unsubscribe(this, &DetectionCollider::RemoveFromDetection);
        Remove(_nearbyPawns, body->GetTransform());
    } else if (object.CompareTag(PickupableTag())) {
        Collectible *pickupable = PickupableOf(other);
        if (!pickupable) return;
        PhysicsBody *body = pickupable->PhysicsBody();
        pickupable->onPickup.Unsubscribe(this, &DetectionCollider::RemoveFromDetection);
        if (body) Remove(_nearbyPickupables, body->GetTransform());
    }
}

void DetectionCollider::RemoveFromDetection(PhysicsBody *physicsBody) {
    Remove(_nearbyPawns, physicsBody->GetTransform());
    physicsBody->onDespawnEvent.Unsubscribe(this, &DetectionCollider::RemoveFromDetection);
}

void DetectionCollider::RemoveFromDetection(Collectible *pickupable) {
    if (Game::PhysicsBody *body = pickupable->PhysicsBody()) Remove(_nearbyPickupables, body->GetTransform());
    pickupable->onPickup.Unsubscribe(this, &DetectionCollider::RemoveFromDetection);
}

// Whatever is still inside the volume is not listed again until it enters anew.
void DetectionCollider::Clear() {
    _nearbyPawns.clear();
    _nearbyPickupables.clear();
}

} // namespace Quorv::Zindar::Game
