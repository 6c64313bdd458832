#pragma once

#include "skills/PickupableSkill.h"
#include "skills/SawBladeData.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Collider;
class Transform;
} // namespace Engine
namespace Quorv::Zindar::Audio {
class AudioPlayer;
}
namespace Quorv::Zindar::Game {
class DotHurtbox;
}

namespace Quorv::Zindar::Skills {

// Two blades that swing out to the car's sides while the skill is held
// (Use every frame), spin, and grind every car they touch; released, they
// swing back in and the cooldown starts once they are folded away. They
// wear only in the physics steps in which their zone deals damage.
//
//   Inactive -Use-> Activating -fully out-> Active -a frame without Use->
//   Releasing -folded-> Inactive (cooldown); Releasing -Use-> Activating.
class SawBlade : public PickupableSkill {
public:
    enum class BladesState : std::int32_t { Activating = 0, Active = 1, Inactive = 2, Releasing = 3 };

    // The swing of a blade at full fold, degrees.
    static constexpr float kFoldAngle = 150.0f;

    // Authored, before the object wakes. Each blade hangs under its hinge
    // (its parent), which swings it and is shown only while in use.
    void SetBlades(Engine::Transform *left, Engine::Transform *right);

    BladesState CurrentBladesState() const { return _currentBladesState; }
    float CurrentHoldTime() const { return _holdTime; }
    const Tuning::SawBladeData &GetSawBladeData() const { return *_sawBladeData; }

    void Awake() override;
    void Start() override;
    void Update() override;

    void Use() override; // unless cooling down
    void Drop() override;
    void SetOwner(Game::Pawn *owner) override; // also the zone's, for credit and no self-harm

protected:
    void ResetSkill() override;

private:
    void SetHoldTime(float value);
    void Activate();
    void StartReleaseRoutine();
    void StopReleaseRoutine();
    void SetHingesActive(bool active);
    void SetZoneEnabled(bool enabled);
    void Wear();

    Engine::Transform *_sawBladeLeft = nullptr;
    Engine::Transform *_sawBladeRight = nullptr;
    Audio::AudioPlayer *_audioPlayer = nullptr;
    BladesState _currentBladesState = BladesState::Inactive;
    const Tuning::SawBladeData *_sawBladeData = nullptr; // the skill's record, checked at creation
    float _holdTime = 0.0f;                              // seconds, 0 ... ActivationTime
    Engine::RoutineHandle _releaseRoutine;               // pending start of the retraction
    Game::DotHurtbox *_hurtbox = nullptr;
    // The zone's trigger volumes (one beside each blade, clear of the own
    // car, so the own hitbox never counts as grinding); found at creation.
    std::vector<Engine::Collider *> _zoneVolumes;
};

} // namespace Quorv::Zindar::Skills
