#pragma once

#include "combat/Hurtbox.h"

namespace Quorv::Zindar::Game {

class Pawn;

// A dealer that belongs to a pawn: the damage is credited to the owner and
// scaled by the zone of a pawn hitbox it hits; the owner's own hitbox
// refuses it.
class PawnHurtbox : public Hurtbox {
public:
    int PlayerId() const override;
    Pawn *Owner() const { return _owner; }
    void SetOwner(Pawn *owner) { _owner = owner; } // by the skill or projectile that carries it

    const PawnHurtbox *AsPawnHurtbox() const override { return this; }
    Damage ConstructDamage(Hitbox &hitbox) override;

protected:
    Pawn *_owner = nullptr;
};

} // namespace Quorv::Zindar::Game
