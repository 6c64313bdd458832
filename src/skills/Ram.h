#pragma once

#include "skills/RamData.h"
#include "skills/Skill.h"

namespace Quorv::Zindar::Audio {
class AudioPlayer;
}
namespace Quorv::Zindar::Game {
class ForceHurtbox;
}

namespace Quorv::Zindar::Skills {

// Every pawn's default skill: a short forward dash during which a damage
// zone at the car's front hits other cars. Damage and knock-back follow the
// car's speed over its top speed and are refreshed every physics step, so a
// car only hits hard when it rams at speed. Never used up.
class Ram : public Skill {
public:
    static constexpr int kHitSparks = 14;         // thrown where the bumper strikes a car
    static constexpr float kHitSparkSpeed = 3.0f; // metres per second, along the ram
    // Authored, before the object wakes: the front zone (on a child object).
    void SetRamHurtbox(Game::ForceHurtbox *hurtbox) { _ramHurtbox = hurtbox; }
    Game::ForceHurtbox *RamHurtbox() const { return _ramHurtbox; }
    bool IsRamming() const { return _isRamming; }
    const Tuning::RamData &GetRamData() const { return *_ramData; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;

    // A dash, unless cooling down; the cooldown starts with the dash.
    void Use() override;
    void DisableHurtbox();

protected:
    // Also ends a dash at once (the dash sound plays on).
    void ResetSkill() override;

private:
    void InitiateRam(float ramDuration);
    void StopRamming();
    void Push();
    void SetHurtboxEnabled(bool enabled);

    Game::ForceHurtbox *_ramHurtbox = nullptr;
    Audio::AudioPlayer *_audioPlayer = nullptr;
    bool _isRamming = false;
    const Tuning::RamData *_ramData = nullptr; // the skill's record, checked at creation
    Engine::RoutineHandle _ramRoutine;
};

} // namespace Quorv::Zindar::Skills
