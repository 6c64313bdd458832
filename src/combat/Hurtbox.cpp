/*
 * Delivery takes two virtual steps: ConstructDamage, which ignores the hitbox here, fills the
 * damage, then the hitbox's answer decides whether _onDamage fires.
 */
#include "combat/Hurtbox.h"

#include "combat/Hitbox.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Quorv::Zindar::Game {

void Hurtbox::Awake() { _collider = GetComponent<Engine::Collider>(); }

Damage Hurtbox::ConstructDamage(Hitbox &) { return Damage(PlayerId(), _damageSource, _damage); }

void Hurtbox::GiveDamage(Hitbox &hitbox) {
    const Damage damage = ConstructDamage(hitbox);
    if (hitbox.AddDamage(*this, damage) && _onDamage) _onDamage();
}

} // namespace Quorv::Zindar::Game
