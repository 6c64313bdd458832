#pragma once

#include "skills/PickupableData.h"

namespace Quorv::Zindar::Tuning {

// Repair kit tuning, authored.
class RepairKitData : public PickupableData {
public:
    RepairKitData() = default;
    RepairKitData(const PickupableData &common, float healAmount) : PickupableData(common), _healAmount(healAmount) {}

    float HealAmount() const { return _healAmount; } // health points restored

private:
    float _healAmount = 20.0f;
};

} // namespace Quorv::Zindar::Tuning
