/*
 * Heals the pawn that touches the kit, then despawns the kit if the healing was accepted.
 */
#include "skills/RepairKit.h"

#include "combat/Pawn.h"

#include <cassert>

namespace Quorv::Zindar::Pickupables {

void RepairKit::Awake() {
    Pickupable::Awake();
    _repairKitData = dynamic_cast<const Tuning::RepairKitData *>(&Data());
    assert(_repairKitData && "a repair kit's record must be a RepairKitData");
}

void RepairKit::OnTriggerEnter(Engine::Collider &other) {
    Pickupable::OnTriggerEnter(other);
    if (!Pawn() || !_repairKitData) return;
    if (!Pawn()->GetHealth().TryPickupHealth(_repairKitData->HealAmount())) return; // unhurt: it stays
    // Listeners are told before Despawn, while the kit is still in play.
    ExecuteOnPickup();
    Despawn();
}

} // namespace Quorv::Zindar::Pickupables
