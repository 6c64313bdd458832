/*
 * Adds a push to the base class's damage, for pawn hitboxes only.
 */
#include "combat/EnvironmentForceHurtbox.h"

#include "combat/PawnHitbox.h"
#include "engine/core/Transform.h"

namespace Quorv::Zindar::Game {

void EnvironmentForceHurtbox::HitboxEntered(Hitbox &hitbox) {
    EnvironmentTriggerHurtbox::HitboxEntered(hitbox);
    PawnHitbox *pawnHitbox = hitbox.AsPawnHitbox();
    if (!pawnHitbox) return;
    // The push grows with distance: an offset of (2, 0, 0) and a force of 3 give (6, 0, 0).
    const glm::vec3 push = (pawnHitbox->GetTransform()->Position() - GetTransform()->Position()) * _force;
    pawnHitbox->AddForce(push, _forceMode);
}

} // namespace Quorv::Zindar::Game
