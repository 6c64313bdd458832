#pragma once

#include "kit/Easings.h"
#include "skills/SkillData.h"

namespace Quorv::Zindar::Tuning {

// Saw-blade tuning, authored. The inherited cooldown starts when the blades
// have folded away; the activation clip is the grinding sound, looped while
// the blades are fully out.
class SawBladeData : public SkillData {
public:
    using EaseType = GamedevKit::Utils::Easings::Type;

    // the shipped tuning's name and cooldown: a damaged file plays as shipped
    SawBladeData() : SkillData(0.5f, nullptr, "Saw Blades", nullptr) {}
    SawBladeData(const SkillData &common, float activationTime, EaseType activationEase, float damage,
                 float durabilityDecreaseRate, float rotationRate)
        : SkillData(common), _activationTime(activationTime), _activationEase(activationEase), _damage(damage),
          _durabilityDecreaseRate(durabilityDecreaseRate), _rotationRate(rotationRate) {}

    float ActivationTime() const { return _activationTime; } // seconds to swing fully out, and back in
    EaseType ActivationEase() const { return _activationEase; }
    float Damage() const { return _damage; }                                 // per second
    float DurabilityDecreaseRate() const { return _durabilityDecreaseRate; } // per second of dealing damage
    float RotationRate() const { return _rotationRate; }                     // degrees per second

private:
    float _activationTime = 0.3f;
    EaseType _activationEase = EaseType::OutBack;
    float _damage = 110.0f;
    float _durabilityDecreaseRate = 0.08f;
    float _rotationRate = 1080.0f;
};

} // namespace Quorv::Zindar::Tuning
