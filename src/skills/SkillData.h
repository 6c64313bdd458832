#pragma once

#include <string>
#include <utility>

namespace Engine {
class AudioClip;
class Sprite;
} // namespace Engine

namespace Quorv::Zindar::Tuning {

// Tuning shared by every skill kind, authored; read-only to the game. Kind
// records derive from it and are built from a filled base record plus their
// own values: RamData(common, duration, ...). A skill checks at creation that
// its record is of its own kind, so the class is polymorphic.
class SkillData {
public:
    SkillData() = default;
    SkillData(float cooldown, const Engine::Sprite *icon, std::string name, const Engine::AudioClip *activationClip)
        : _cooldown(cooldown), _icon(icon), _name(std::move(name)), _activationClip(activationClip) {}
    SkillData(const SkillData &) = default;
    SkillData &operator=(const SkillData &) = default;
    virtual ~SkillData() = default;

    float Cooldown() const { return _cooldown; } // seconds, started by each use
    const Engine::Sprite *Icon() const { return _icon; }
    const std::string &Name() const { return _name; }
    const Engine::AudioClip *ActivationClip() const { return _activationClip; } // may be null

private:
    float _cooldown = 1.0f;
    const Engine::Sprite *_icon = nullptr;
    std::string _name;
    const Engine::AudioClip *_activationClip = nullptr;
};

} // namespace Quorv::Zindar::Tuning
