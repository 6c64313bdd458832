#pragma once

#include "skills/Pickupable.h"
#include "skills/RepairKitData.h"

namespace Quorv::Zindar::Pickupables {

// Restores health of a car that drives through it, unless it is unhurt.
class RepairKit : public Pickupable {
public:
    void Awake() override; // takes the record as RepairKitData
    void OnTriggerEnter(Engine::Collider &other) override;

private:
    const Tuning::RepairKitData *_repairKitData = nullptr;
};

} // namespace Quorv::Zindar::Pickupables
