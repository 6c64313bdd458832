/*
 * Turns a trigger contact into a GiveDamage call; a collider without a hitbox is ignored.
 */
#include "combat/TriggerHurtbox.h"

#include "combat/Hitbox.h"

namespace Quorv::Zindar::Game {

void TriggerHurtbox::OnTriggerEnter(Engine::Collider &other) {
    if (Hitbox *hitbox = Hitbox::Of(other)) HitboxEntered(*hitbox);
}

void TriggerHurtbox::HitboxEntered(Hitbox &hitbox) { GiveDamage(hitbox); }

} // namespace Quorv::Zindar::Game
