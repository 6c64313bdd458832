#pragma once

#include "skills/ArmorData.h"
#include "skills/CannonData.h"
#include "skills/MachineGunData.h"
#include "skills/PickupableData.h"
#include "skills/RepairKitData.h"

#include <memory>
#include <string>

namespace Zindar::Content {

class Sounds;
namespace Ui {
class IconSprites;
}

// Reads the tuning files of the projectile weapons and of the pickups.
// Clips are named by their sound ("shot"), resolved through `sounds` when
// given, and the weapons' icons through `icons`. A missing or malformed file, a member of the wrong type, an
// unknown sound or a value out of range is logged with the file and member
// named, and the record's default stands in.
class WeaponTuning {
public:
    static std::shared_ptr<const Quorv::Zindar::Tuning::CannonData>
    LoadCannonData(const std::string &path, const Sounds *sounds, const Ui::IconSprites *icons = nullptr);
    static std::shared_ptr<const Quorv::Zindar::Tuning::MachineGunData>
    LoadMachineGunData(const std::string &path, const Sounds *sounds, const Ui::IconSprites *icons = nullptr);
    // The record of the shield and skill pickups: dropCooldown, onPickupClip.
    static std::shared_ptr<const Quorv::Zindar::Tuning::PickupableData> LoadPickupableData(const std::string &path,
                                                                                           const Sounds *sounds);
    static std::shared_ptr<const Quorv::Zindar::Tuning::ArmorData> LoadArmorData(const std::string &path,
                                                                                 const Sounds *sounds);
    static std::shared_ptr<const Quorv::Zindar::Tuning::RepairKitData> LoadRepairKitData(const std::string &path,
                                                                                         const Sounds *sounds);
};

} // namespace Zindar::Content
