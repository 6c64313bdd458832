/*
 * Turns a collider's entry into one GiveDamage call on its hitbox, ignoring colliders without one;
 * HitboxEntered is the step a derived dealer can override.
 */
#include "combat/TriggerHurtboxOf.h"

#include "combat/Hitbox.h"

namespace Quorv::Zindar::Game {

template <typename Dealer> void TriggerHurtboxOf<Dealer>::OnTriggerEnter(Engine::Collider &other) {
    if (Hitbox *hitbox = Hitbox::Of(other)) HitboxEntered(*hitbox);
}

template <typename Dealer> void TriggerHurtboxOf<Dealer>::HitboxEntered(Hitbox &hitbox) { this->GiveDamage(hitbox); }

// The bodies are visible only here, so another Dealer needs its own line or it will not link.
template class TriggerHurtboxOf<PawnHurtbox>;
template class TriggerHurtboxOf<EnvironmentHurtbox>;

} // namespace Quorv::Zindar::Game
