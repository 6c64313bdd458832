/*
 * Deals a hazard's damage over time: entry remembers a hitbox and hits it at once, stay reports
 * hit the whole remembered set, and exit or disabling shrinks or empties it.
 */
#include "combat/EnvironmentDotHurtbox.h"

#include "engine/core/World.h"

namespace Quorv::Zindar::Game {

bool EnvironmentDotHurtbox::Contains(const Hitbox &hitbox) const { return _collidedHitboxes.Contains(hitbox); }

void EnvironmentDotHurtbox::OnTriggerEnter(Engine::Collider &other) {
    Hitbox *hitbox = Hitbox::Of(other);
    if (!hitbox) return;
    _collidedHitboxes.Enter(*hitbox);
    GiveDamage(*hitbox);
}

void EnvironmentDotHurtbox::OnTriggerStay(Engine::Collider &) {
    if (_collidedHitboxes.Empty()) return;
    const bool delivered =
        _collidedHitboxes.DeliverToAll([this](Hitbox &hitbox) { hitbox.AddDamage(*this, ConstructDamage(hitbox)); });
    // Fires once per stay report that delivered something, not once per hitbox.
    if (delivered && _onDamage) _onDamage();
}

void EnvironmentDotHurtbox::OnTriggerExit(Engine::Collider &other) {
    Hitbox *hitbox = Hitbox::Of(other);
    if (!hitbox || !hitbox->AsPawnHitbox()) return; // generic hitboxes stay until cleared
    _collidedHitboxes.Leave(*hitbox);
}

void EnvironmentDotHurtbox::OnDisable() { Clear(); }

void EnvironmentDotHurtbox::Clear() { _collidedHitboxes.Clear(); }

Damage EnvironmentDotHurtbox::ConstructDamage(Hitbox &) {
    // The step length keeps the rate independent of the step count: 30 per second at 0.02 s gives
    // 0.6 a delivery.
    return Damage(PlayerId(), _damageSource, _damagePerSecond * GetWorld().DeltaTime());
}

} // namespace Quorv::Zindar::Game
