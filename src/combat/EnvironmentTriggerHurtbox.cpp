/*
 * Passes each entering collider that has a hitbox to an overridable step, which by default gives
 * damage once.
 */
#include "combat/EnvironmentTriggerHurtbox.h"

#include "combat/Hitbox.h"

namespace Quorv::Zindar::Game {

void EnvironmentTriggerHurtbox::OnTriggerEnter(Engine::Collider &other) {
    if (Hitbox *hitbox = Hitbox::Of(other)) HitboxEntered(*hitbox);
}

void EnvironmentTriggerHurtbox::HitboxEntered(Hitbox &hitbox) { GiveDamage(hitbox); }

} // namespace Quorv::Zindar::Game
