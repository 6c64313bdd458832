/*
 * Hands a bubble spawned from the template to the pawn that touches the pickup. Each early return
 * comes before the pickup's own Despawn call.
 */
#include "skills/ShieldPickup.h"

#include "combat/Pawn.h"
#include "skills/Shield.h"

namespace Quorv::Zindar::Pickupables {

void Shield::OnTriggerEnter(Engine::Collider &other) {
    Pickupable::OnTriggerEnter(other);
    if (!Pawn() || !_attachment) return;
    Game::Health &health = Pawn()->GetHealth();
    if (!health.CanPickupShield()) return; // one at a time: it stays
    Skills::Shield *shield = _attachment->Spawn<Skills::Shield>(nullptr);
    if (!shield) return;
    // Set before the health takes the shield, so the bubble already has its target when it is
    // handed over.
    shield->SetTargetTransform(Pawn()->GetTransform());
    health.PickupShield(shield);
    ExecuteOnPickup();
    Despawn();
}

} // namespace Quorv::Zindar::Pickupables
