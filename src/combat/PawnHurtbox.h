#pragma once

#include "combat/Hurtbox.h"

namespace Quorv::Zindar::Game {

class Pawn;
class PawnHitbox;

// A dealer that belongs to a pawn: the damage is credited to the owner and
// scaled by the zone of a pawn hitbox it hits; the owner's own hitbox
// refuses it.
class PawnHurtbox : public Hurtbox {
public:
    int PlayerId() const override;
    Pawn *Owner() const { return _owner; }
    void SetOwner(Pawn *owner) { _owner = owner; } // by the skill or projectile that carries it

    // The owner's own hitbox: never pushed, and kept by a continuous dealer.
    bool Spares(const PawnHitbox &hitbox) const;

    const PawnHurtbox *AsPawnHurtbox() const override { return this; }
    Damage ConstructDamage(Hitbox &hitbox) override;

protected:
    Pawn *_owner = nullptr;
};

} // namespace Quorv::Zindar::Game
