/*
 * Runs the base trigger's own handling first, then pushes the pawn it met unless that pawn is
 * spared; other hitboxes get no push.
 */
#include "combat/ForceHurtboxOf.h"

#include "combat/PawnHitbox.h"
#include "engine/core/Transform.h"

namespace Quorv::Zindar::Game {

template <typename Trigger> void ForceHurtboxOf<Trigger>::HitboxEntered(Hitbox &hitbox) {
    Trigger::HitboxEntered(hitbox);
    PawnHitbox *pawnHitbox = hitbox.AsPawnHitbox();
    if (!pawnHitbox || this->Spares(*pawnHitbox)) return;
    // An offset of 2 m with a force of 5 pushes with 10.
    const glm::vec3 push = (pawnHitbox->GetTransform()->Position() - this->GetTransform()->Position()) * _force;
    pawnHitbox->AddForce(push, _forceMode);
}

template class ForceHurtboxOf<TriggerHurtbox>;
template class ForceHurtboxOf<EnvironmentTriggerHurtbox>;

} // namespace Quorv::Zindar::Game
