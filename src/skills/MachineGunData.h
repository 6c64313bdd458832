#pragma once

#include "skills/SkillData.h"

namespace Quorv::Zindar::Tuning {

// Machine-gun tuning, authored. The inherited cooldown is not used: the
// fire rate paces the shots. The activation clip is the shot sound.
class MachineGunData : public SkillData {
public:
    struct Values {
        float damage = 21.0f;         // per bullet
        float fireRate = 300.0f;      // shots per minute
        int maxAmmoCount = 80;        // bullets per machine gun
        float projectileSpeed = 3.5f; // launch impulse of a bullet
    };

    // the shipped tuning's name and cooldown: a damaged file plays as shipped
    MachineGunData() : SkillData(1.0f, nullptr, "Machine Gun", nullptr) {}
    MachineGunData(const SkillData &common, const Values &values) : SkillData(common), _v(values) {}

    float Damage() const { return _v.damage; }
    float FireRate() const { return _v.fireRate; }
    int MaxAmmoCount() const { return _v.maxAmmoCount; }
    float ProjectileSpeed() const { return _v.projectileSpeed; }

private:
    Values _v;
};

} // namespace Quorv::Zindar::Tuning
