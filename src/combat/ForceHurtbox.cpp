/*
 * Runs the base trigger handling first, then pushes pawn hitboxes other than the owner's.
 */
#include "combat/ForceHurtbox.h"

#include "combat/PawnHitbox.h"
#include "engine/core/Transform.h"

namespace Quorv::Zindar::Game {

void ForceHurtbox::HitboxEntered(Hitbox &hitbox) {
    TriggerHurtbox::HitboxEntered(hitbox);
    PawnHitbox *pawnHitbox = hitbox.AsPawnHitbox();
    if (!pawnHitbox || pawnHitbox->Owner() == _owner) return;
    // Height counts too: an offset of (1, 0.5, 0) and a force of 4 give (4, 2, 0).
    const glm::vec3 push = (pawnHitbox->GetTransform()->Position() - GetTransform()->Position()) * _force;
    pawnHitbox->AddForce(push, _forceMode);
}

} // namespace Quorv::Zindar::Game
