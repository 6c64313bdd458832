#pragma once

#include "skills/SkillData.h"

#include <utility>
#include <vector>

namespace Quorv::Zindar::Tuning {

// Ram tuning, authored. The inherited cooldown is the pause between dashes,
// counted from the start of a dash; the activation clip is the dash sound.
class RamData : public SkillData {
public:
    // the shipped tuning's name and cooldown: a damaged file plays as shipped
    RamData() : SkillData(1.0f, nullptr, "Ram", nullptr) {}
    RamData(const SkillData &common, float duration, float hitForce, std::vector<const Engine::AudioClip *> hitClips)
        : SkillData(common), _duration(duration), _hitForce(hitForce), _hitClips(std::move(hitClips)) {}

    float Duration() const { return _duration; } // seconds of one dash
    float HitForce() const { return _hitForce; } // knock-back of the damage zone at top speed
    // A fresh uniform pick on every read; none when no clip is authored.
    const Engine::AudioClip *HitClip() const;
    const std::vector<const Engine::AudioClip *> &HitClips() const { return _hitClips; }

private:
    float _duration = 1.5f;
    float _hitForce = 30.0f;
    std::vector<const Engine::AudioClip *> _hitClips;
};

} // namespace Quorv::Zindar::Tuning
