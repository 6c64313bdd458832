/*
 * Gives the record's armor points to the pawn that touches the pickup, then throws up a burst of
 * glints and takes the pickup away. Awake narrows the shared record once, and the trigger handler
 * relies on that pointer.
 */
#include "skills/Armor.h"

#include "combat/Pawn.h"
#include "engine/core/Transform.h"
#include "fx/ParticleSystemManager.h"

#include <cassert>

namespace Quorv::Zindar::Pickupables {

void Armor::Awake() {
    Pickupable::Awake();
    _armorData = dynamic_cast<const Tuning::ArmorData *>(&Data());
    assert(_armorData && "an armor pickup's record must be an ArmorData");
}

void Armor::OnTriggerEnter(Engine::Collider &other) {
    Pickupable::OnTriggerEnter(other);
    // The base handler has to run first, since Pawn() is read straight after it; without a pawn or
    // an armor record nothing is given and the pickup stays.
    if (!Pawn() || !_armorData) return;
    if (!Pawn()->GetHealth().TryPickupArmor(_armorData->Armor())) return; // full: it stays
    // the plates close round the car that took them
    if (Managers::ParticleSystemManager *particles = Managers::ParticleSystemManager::Instance()) {
        const Engine::Transform *car = Pawn()->GetTransform();
        particles->EmitParticle(VFX::ParticleSystemPool::Type::ArmorParticle, car->Position() + kFitHeight * car->Up(),
                                car->Up(), kFitParticles, true);
    }
    ExecuteOnPickup();
    Despawn();
}

} // namespace Quorv::Zindar::Pickupables
