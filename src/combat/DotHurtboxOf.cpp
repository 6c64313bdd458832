/*
 * Delivers damage over time: entry records a hitbox and hits it, each stay report hits the
 * recorded ones, and exit or disabling forgets them. Dealer supplies the player identifier and
 * decides which hitboxes are spared.
 */
#include "combat/DotHurtboxOf.h"

#include "combat/PawnHitbox.h"
#include "engine/core/World.h"

namespace Quorv::Zindar::Game {

template <typename Dealer> bool DotHurtboxOf<Dealer>::Contains(const Hitbox &hitbox) const {
    return _collidedHitboxes.Contains(hitbox);
}

template <typename Dealer> void DotHurtboxOf<Dealer>::OnTriggerEnter(Engine::Collider &other) {
    Hitbox *hitbox = Hitbox::Of(other);
    if (!hitbox) return;
    _collidedHitboxes.Enter(*hitbox);
    this->GiveDamage(*hitbox);
}

template <typename Dealer> void DotHurtboxOf<Dealer>::OnTriggerStay(Engine::Collider &) {
    if (_collidedHitboxes.Empty()) return;
    const bool delivered =
        _collidedHitboxes.DeliverToAll([this](Hitbox &hitbox) { hitbox.AddDamage(*this, ConstructDamage(hitbox)); });
    // Runs at most once per stay report, however many hitboxes were hit.
    if (delivered && this->_onDamage) this->_onDamage();
}

template <typename Dealer> void DotHurtboxOf<Dealer>::OnTriggerExit(Engine::Collider &other) {
    Hitbox *hitbox = Hitbox::Of(other);
    PawnHitbox *pawnHitbox = hitbox ? hitbox->AsPawnHitbox() : nullptr;
    if (!pawnHitbox || this->Spares(*pawnHitbox)) return;
    _collidedHitboxes.Leave(*hitbox);
}

template <typename Dealer> void DotHurtboxOf<Dealer>::OnDisable() { Clear(); }

template <typename Dealer> void DotHurtboxOf<Dealer>::Clear() { _collidedHitboxes.Clear(); }

template <typename Dealer> Damage DotHurtboxOf<Dealer>::ConstructDamage(Hitbox &) {
    // Scaling by the step spreads the rate over time: 20 per second at a step of 0.02 gives 0.4.
    return Damage(this->PlayerId(), this->_damageSource, _damagePerSecond * this->GetWorld().DeltaTime());
}

// The member bodies live here, so another Dealer needs its own instantiation line.
template class DotHurtboxOf<PawnHurtbox>;
template class DotHurtboxOf<EnvironmentHurtbox>;

} // namespace Quorv::Zindar::Game
