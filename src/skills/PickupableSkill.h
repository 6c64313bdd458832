#pragma once

#include "skills/Skill.h"

namespace Quorv::Zindar::Pickupables {
class Pickupable;
}

namespace Quorv::Zindar::Skills {

// A skill that rides inside a pickup. While in a slot, the pickup rides
// under the pawn; a drop puts the skill back inside its pickup (inactive,
// keeping durability, ammunition and cooldown) and frees the pickup where
// the pawn is. A used-up skill takes its pickup back to the pools with it.
class PickupableSkill : public Skill {
public:
    Pickupables::Pickupable *GetPickupable() const { return _pickupable; }
    void SetPickupable(Pickupables::Pickupable *pickupable) { _pickupable = pickupable; }

    void Drop() override;
    void Despawn() override;

private:
    Pickupables::Pickupable *_pickupable = nullptr;
};

} // namespace Quorv::Zindar::Skills
