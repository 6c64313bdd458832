#pragma once

#include "combat/EnvironmentHurtbox.h"
#include "combat/PawnHurtbox.h"

namespace Quorv::Zindar::Game {

// A dealer that hits each hitbox entering its trigger volume once. `Dealer`
// says whom the damage is credited to: a pawn (PawnHurtbox) or the arena
// (EnvironmentHurtbox).
template <typename Dealer> class TriggerHurtboxOf : public Dealer {
public:
    void OnTriggerEnter(Engine::Collider &other) override;

protected:
    // The entering volume's object has a hitbox; extended by the force hurtbox.
    virtual void HitboxEntered(Hitbox &hitbox);
};

extern template class TriggerHurtboxOf<PawnHurtbox>;
extern template class TriggerHurtboxOf<EnvironmentHurtbox>;

} // namespace Quorv::Zindar::Game
