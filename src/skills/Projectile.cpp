/*
 * Carries a pooled shot from spawn to return. The spawn callback starts a countdown, Launch and
 * AddNoise push the body with impulses, and either the countdown or the level's unload event ends
 * in Despawn.
 */
#include "skills/Projectile.h"

#include "combat/CollisionHurtbox.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "kit/Routines.h"
#include "match/GameManager.h"
#include "match/LevelController.h"

namespace Quorv::Zindar::Projectiles {

void Projectile::Awake() {
    _body = GetComponent<Engine::Rigidbody>();
    // Built once and handed to each countdown, so calling SetTimeout after this point changes
    // nothing.
    _timeoutEnumerator.emplace(_timeout);
    SetOnSpawn([this] { StartTimeoutRoutine(); });
}

void Projectile::OnEnable() {
    Managers::GameManager *manager = Managers::GameManager::Instance();
    _subscribedLevel = manager ? manager->CurrentLevelController() : nullptr;
    if (_subscribedLevel) _subscribedLevel->onUnloadEvent.Subscribe(this, &Projectile::Unload);
}

void Projectile::OnDisable() {
    if (_subscribedLevel) _subscribedLevel->onUnloadEvent.Unsubscribe(this, &Projectile::Unload);
    _subscribedLevel = nullptr;
}

void Projectile::StartTimeoutRoutine() {
    // A spawn while an old countdown is still known would leave two running.
    if (_timeoutRoutine.IsSet()) StopRoutine(_timeoutRoutine);
    _timeoutRoutine = StartRoutine(GamedevKit::Utils::Routines::DoActionAfter(
        [this] {
            // Cleared first, because Timeout leads to Despawn, which would otherwise stop the very
            // routine that is running this action.
            _timeoutRoutine = {};
            Timeout();
        },
        *_timeoutEnumerator));
}

void Projectile::Launch(glm::vec3 direction, float power) {
    if (_body) _body->AddForce(direction * power, Engine::ForceMode::Impulse);
}

void Projectile::AddNoise(glm::vec3 direction, float strength) {
    // The sign is random too: with strength 2, r may be -1.5, which pushes against the given
    // direction.
    const float r = Engine::Random::Range(-strength, strength);
    if (_body) _body->AddForce(direction * r, Engine::ForceMode::Impulse);
}

void Projectile::SetDamage(float damage) {
    if (_hurtbox) _hurtbox->SetDamage(damage);
}

void Projectile::SetOwner(Game::Pawn *owner) {
    _owner = owner;
    if (_hurtbox) _hurtbox->SetOwner(owner);
}

void Projectile::Timeout() { Despawn(); }

void Projectile::Despawn() {
    // Without this, a reused body could add its next Launch impulse to the speed left from the
    // last flight.
    if (_body) _body->SetVelocity(glm::vec3(0.0f));
    if (_timeoutRoutine.IsSet()) StopRoutine(_timeoutRoutine);
    PoolObject::Despawn();
}

} // namespace Quorv::Zindar::Projectiles
