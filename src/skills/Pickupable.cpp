/*
 * Gives a pickup its life in the arena. A spawn also spawns a carrier body, whose position the
 * pickup copies in FixedUpdate(). OnTriggerEnter() only stores the pawn that entered; a derived
 * kind decides whether the pickup is taken and then calls ExecuteOnPickup() to tell the watchers
 * and play the effects. OnDrop() frees the carrier and shuts the trigger for a while, and
 * Despawn() returns pickup and carrier together.
 */
#include "skills/Pickupable.h"

#include "combat/Pawn.h"
#include "combat/PhysicsBody.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tags.h"
#include "engine/physics/Collider.h"
#include "fx/AudioManager.h"
#include "fx/ParticleSystemController.h"
#include "kit/Routines.h"
#include "match/GameManager.h"
#include "match/LevelController.h"

#include <cassert>

namespace Quorv::Zindar::Pickupables {

namespace {
// Interned once: the entry handler compares numbers.
Engine::TagId MotorTag() {
    static const Engine::TagId tag = Engine::Tags::Id("Motor");
    return tag;
}
} // namespace

void Pickupable::Awake() {
    // a dropped skill waits inside its pickup; detectors around it and its
    // spawner watch for the pickup
    GetTransform()->ReserveChildren(GetTransform()->Children().size() + 1);
    onPickup.Reserve(kExpectedWatchers);
    _triggerCollider = GetComponent<Engine::Collider>();
    assert(_triggerCollider && "a pickup carries its own trigger volume");
    assert(_physicsBody && "a pickup's template sets the template of its carrier");
    _dropCooldownEnumerator.emplace(_data->DropCooldown());
    SetOnSpawn([this] { OnSpawned(); });
}

void Pickupable::OnSpawned() {
    if (!_physicsBody) return;
    _physicsBodyInstance = _physicsBody->Spawn<Game::PhysicsBody>(nullptr);
    if (!_physicsBodyInstance) return;
    _physicsBodyInstance->GetTransform()->SetPosition(GetTransform()->Position());
    _physicsBodyInstance->SetOwner(this);
}

void Pickupable::OnEnable() {
    Managers::GameManager *manager = Managers::GameManager::Instance();
    // Kept so that OnDisable() unsubscribes from this same level, even if the manager has another
    // one by then.
    _subscribedLevel = manager ? manager->CurrentLevelController() : nullptr;
    if (!_subscribedLevel) return;
    _subscribedLevel->onPostGameEvent.Subscribe(this, &Pickupable::ClearEvents);
    _subscribedLevel->onUnloadEvent.Subscribe(this, &Pickupable::Despawn);
}

void Pickupable::OnDisable() {
    if (!_subscribedLevel) return;
    _subscribedLevel->onPostGameEvent.Unsubscribe(this, &Pickupable::ClearEvents);
    _subscribedLevel->onUnloadEvent.Unsubscribe(this, &Pickupable::Despawn);
    _subscribedLevel = nullptr;
}

void Pickupable::FixedUpdate() {
    // Only the position is copied, so a rolling carrier does not turn the pickup.
    if (_physicsBodyInstance) GetTransform()->SetPosition(_physicsBodyInstance->GetTransform()->Position());
}

void Pickupable::OnTriggerEnter(Engine::Collider &other) {
    _pawn = nullptr;
    if (!other.GetGameObject()->CompareTag(MotorTag())) return; // only pawns' bodies carry that tag
    Game::PhysicsBody *body = Game::PhysicsBody::Of(other);
    // The cast is unchecked, so the owner of a body tagged Motor has to be a Pawn.
    if (body) _pawn = static_cast<Game::Pawn *>(body->Owner());
}

void Pickupable::OnDrop() {
    if (_physicsBodyInstance) {
        _physicsBodyInstance->GetTransform()->SetParent(nullptr, true);
        _physicsBodyInstance->GetGameObject()->SetActive(true);
    }
    // Not even the car that dropped it may take it back at once.
    if (_triggerCollider) _triggerCollider->SetEnabled(false);
    // An older wait left running would open the trigger before the new one is over.
    if (_unpickupableRoutine.IsSet()) StopRoutine(_unpickupableRoutine);
    _unpickupableRoutine = StartRoutine(
        GamedevKit::Utils::Routines::DoActionAfter([this] { EndUnpickupable(); }, *_dropCooldownEnumerator));
}

void Pickupable::EndUnpickupable() {
    if (_triggerCollider) _triggerCollider->SetEnabled(true);
    _unpickupableRoutine = {};
}

void Pickupable::Despawn() {
    ClearEvents();
    if (_unpickupableRoutine.IsSet()) StopRoutine(_unpickupableRoutine);
    // The stopped wait can no longer open the trigger, and a pooled pickup must not come back with
    // it shut.
    if (_triggerCollider) _triggerCollider->SetEnabled(true);
    if (_physicsBodyInstance) {
        Game::PhysicsBody *body = _physicsBodyInstance;
        // Cleared before the carrier despawns, so anything that leads back here meanwhile finds no
        // carrier to despawn again.
        _physicsBodyInstance = nullptr;
        body->Despawn();
    }
    PoolObject::Despawn();
}

// Call this while the pickup still has its world position and its pawn: the sound plays at that
// position, and watchers may ask TakenBy().
void Pickupable::ExecuteOnPickup() {
    if (onPickup.HasSubscribers()) onPickup.Raise(this);
    Managers::GameManager *manager = Managers::GameManager::Instance();
    if (manager && manager->Seams().registerPickup) manager->Seams().registerPickup(this);
    if (Managers::AudioManager *audio = Managers::AudioManager::Instance())
        audio->PlayEffect(_data->OnPickupClip(), GetTransform()->Position());
    if (_pickupEffect) _pickupEffect->Emit();
}

// Also run at the end of the match, so a later taking starts no respawn.
void Pickupable::ClearEvents() { onPickup.Clear(); }

} // namespace Quorv::Zindar::Pickupables
