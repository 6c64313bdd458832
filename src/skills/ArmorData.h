#pragma once

#include "skills/PickupableData.h"

namespace Quorv::Zindar::Tuning {

// Armor pickup tuning, authored.
class ArmorData : public PickupableData {
public:
    ArmorData() = default;
    ArmorData(const PickupableData &common, float armor) : PickupableData(common), _armor(armor) {}

    float Armor() const { return _armor; } // armor points given

private:
    float _armor = 50.0f;
};

} // namespace Quorv::Zindar::Tuning
