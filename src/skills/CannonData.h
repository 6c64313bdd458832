#pragma once

#include "skills/SkillData.h"

namespace Quorv::Zindar::Tuning {

// Cannon tuning, authored. The inherited cooldown is the pause between
// shots; the activation clip is the shot sound.
class CannonData : public SkillData {
public:
    struct Values {
        float projectileDamage = 45.0f; // direct hit of a ball
        int maxAmmo = 4;                // balls per cannon
        float shootPower = 50.0f;       // launch impulse of a ball
        const Engine::AudioClip *explosionClip = nullptr;
        float explosionActiveDuration = 0.1f; // seconds the blast's zone stays
        float explosionDamage = 22.0f;
        float explosionForce = 150.0f; // knock-back of the blast
        float explosionRadius = 6.0f;  // of the blast's spherical zone
    };

    // the shipped tuning's name and cooldown: a damaged file plays as shipped
    CannonData() : SkillData(1.0f, nullptr, "Cannon", nullptr) {}
    CannonData(const SkillData &common, const Values &values) : SkillData(common), _v(values) {}

    float ProjectileDamage() const { return _v.projectileDamage; }
    int MaxAmmo() const { return _v.maxAmmo; }
    float ShootPower() const { return _v.shootPower; }
    const Engine::AudioClip *ExplosionClip() const { return _v.explosionClip; }
    float ExplosionActiveDuration() const { return _v.explosionActiveDuration; }
    float ExplosionDamage() const { return _v.explosionDamage; }
    float ExplosionForce() const { return _v.explosionForce; }
    float ExplosionRadius() const { return _v.explosionRadius; }

private:
    Values _v;
};

} // namespace Quorv::Zindar::Tuning
