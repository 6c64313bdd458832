/*
 * Hands the owner on to the force hurtbox when there is one.
 */
#include "skills/Explosion.h"

#include "combat/ForceHurtbox.h"

namespace Quorv::Zindar::Game {

void Explosion::SetOwner(Pawn *owner) {
    if (_forceHurtbox) _forceHurtbox->SetOwner(owner);
}

} // namespace Quorv::Zindar::Game
