/*
 * Offers the record's armor points to the pawn that drove in, and announces and despawns the
 * pickup once they are taken.
 */
#include "skills/Armor.h"

#include "combat/Pawn.h"

#include <cassert>

namespace Quorv::Zindar::Pickupables {

void Armor::Awake() {
    Pickupable::Awake();
    _armorData = dynamic_cast<const Tuning::ArmorData *>(&Data());
    assert(_armorData && "an armor pickup's record must be an ArmorData");
}

void Armor::OnTriggerEnter(Engine::Collider &other) {
    Pickupable::OnTriggerEnter(other);
    // The base handler has just set or cleared Pawn(), so a collider without a pawn stops here.
    if (!Pawn() || !_armorData) return;
    if (!Pawn()->GetHealth().TryPickupArmor(_armorData->Armor())) return; // full: it stays
    ExecuteOnPickup();
    Despawn();
}

} // namespace Quorv::Zindar::Pickupables
