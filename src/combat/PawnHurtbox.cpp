/*
 * Builds the damage a pawn's dealer gives, from the owner's id, the source and a value that
 * depends on where this object stands around the target.
 */
#include "combat/PawnHurtbox.h"

#include "combat/Pawn.h"
#include "combat/PawnHitbox.h"
#include "engine/core/Transform.h"

#include <cassert>

namespace Quorv::Zindar::Game {

int PawnHurtbox::PlayerId() const {
    assert(_owner && "a pawn hurtbox deals damage only once its carrier set the owner");
    // With asserts compiled out, a missing owner gives -1 instead of a null dereference.
    return _owner ? _owner->PlayerId() : -1;
}

bool PawnHurtbox::Spares(const PawnHitbox &hitbox) const { return hitbox.Owner() == _owner; }

Damage PawnHurtbox::ConstructDamage(Hitbox &hitbox) {
    float value = _damage;
    // With _damage 10 and a first zone of 45 degrees at x2, a dealer 30 degrees off the target's
    // front deals 20.
    if (const PawnHitbox *pawnHitbox = hitbox.AsPawnHitbox())
        value = pawnHitbox->CalculateDamage(GetTransform()->Position(), _damage);
    return Damage(PlayerId(), _damageSource, value);
}

} // namespace Quorv::Zindar::Game
