#include "skills/SawBlade.h"

#include "combat/DotHurtbox.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "fx/AudioPlayer.h"
#include "fx/ParticleSystemManager.h"
#include "kit/Easings.h"

#include <cassert>

namespace Quorv::Zindar::Skills {

void SawBlade::SetBlades(Engine::Transform *left, Engine::Transform *right) {
    _sawBladeLeft = left;
    _sawBladeRight = right;
}

void SawBlade::Awake() {
    assert(_sawBladeLeft && _sawBladeRight && _sawBladeLeft->Parent() && _sawBladeRight->Parent() &&
           "a saw blade's template sets both blades, each under its hinge");
    _audioPlayer = GetComponent<Audio::AudioPlayer>();
    _sawBladeData = dynamic_cast<const Tuning::SawBladeData *>(&Data());
    assert(_sawBladeData && "a saw blade's record is a SawBladeData");
    _hurtbox = GetComponent<Game::DotHurtbox>();
    assert(_hurtbox && "a saw blade carries its damage zone on its own object");
    _hurtbox->SetDamage(0.0f);
    _hurtbox->SetDamagePerSecond(_sawBladeData->Damage());
    _hurtbox->SetOnDamage([this] { Wear(); });
    _hurtbox->GetGameObject()->GetComponents<Engine::Collider>(_zoneVolumes);
}

void SawBlade::Start() {
    Skill::Start();
    if (_audioPlayer) _audioPlayer->SetClip(Data().ActivationClip(), true);
}

void SawBlade::Wear() {
    // Reported once per physics step per overlapping volume while the zone
    // deals damage, so the frame time is the fixed step here.
    SetDurability(Durability() - _sawBladeData->DurabilityDecreaseRate() * GetWorld().DeltaTime());
}

void SawBlade::Use() {
    if (Cooldown() > 0.0f) return;
    Activate();
}

void SawBlade::SetOwner(Game::Pawn *owner) {
    Skill::SetOwner(owner);
    if (_hurtbox) _hurtbox->SetOwner(owner);
}

void SawBlade::SetHoldTime(float value) {
    const float activationTime = _sawBladeData->ActivationTime();
    if (value <= 0.0f) {
        _currentBladesState = BladesState::Inactive;
        SetHingesActive(false);
        _holdTime = 0.0f;
        // Folding straight from fully out (a drop, a long frame) skips the
        // swing that would switch the zone off; folded blades never grind.
        SetZoneEnabled(false);
        _hurtbox->Clear();
        ResetCooldown();
        if (_audioPlayer) _audioPlayer->Stop();
    } else if (value >= activationTime) {
        _currentBladesState = BladesState::Active;
        _holdTime = activationTime;
        SetZoneEnabled(true);
        if (_audioPlayer) _audioPlayer->Play();
    } else {
        _holdTime = value;
        SetZoneEnabled(false);
    }
}

void SawBlade::Activate() {
    switch (_currentBladesState) {
    case BladesState::Releasing:
        _currentBladesState = BladesState::Activating; // back out from where they are
        break;
    case BladesState::Inactive:
        SetHoldTime(_holdTime + GetWorld().DeltaTime());
        _currentBladesState = BladesState::Activating;
        SetHingesActive(true);
        break;
    case BladesState::Active:
        StopReleaseRoutine(); // held: they stay out
        break;
    case BladesState::Activating:
        break;
    }
}

void SawBlade::Update() {
    Skill::Update();
    const BladesState state = _currentBladesState;
    if (state == BladesState::Inactive) return;
    const float deltaTime = GetWorld().DeltaTime();
    switch (state) {
    case BladesState::Activating:
        SetHoldTime(_holdTime + deltaTime);
        break;
    case BladesState::Active:
        if (!IsRoutineRunning(_releaseRoutine)) StartReleaseRoutine();
        break;
    case BladesState::Releasing:
        SetHoldTime(_holdTime - deltaTime);
        break;
    case BladesState::Inactive:
        break;
    }

    // Also in the frame in which a release folded them away.
    const float spin = _sawBladeData->RotationRate() * deltaTime;
    _sawBladeLeft->Rotate(glm::vec3(0.0f, 1.0f, 0.0f), spin, Engine::Space::Self);
    _sawBladeRight->Rotate(glm::vec3(0.0f, 1.0f, 0.0f), spin, Engine::Space::Self);
    if (Managers::ParticleSystemManager *particles = Managers::ParticleSystemManager::Instance()) {
        particles->EmitParticle(VFX::ParticleSystemPool::Type::Saw, _sawBladeLeft->Position(), glm::vec3(0.0f), 1,
                                true);
        particles->EmitParticle(VFX::ParticleSystemPool::Type::Saw, _sawBladeRight->Position(), glm::vec3(0.0f), 1,
                                true);
    }
    const float progress = _holdTime / _sawBladeData->ActivationTime();
    const float angle =
        (1.0f - GamedevKit::Utils::Easings::Ease(progress, _sawBladeData->ActivationEase())) * kFoldAngle;
    _sawBladeLeft->Parent()->SetLocalEulerAngles(glm::vec3(0.0f, -angle, 0.0f));
    _sawBladeRight->Parent()->SetLocalEulerAngles(glm::vec3(0.0f, angle, 0.0f));
}

void SawBlade::StartReleaseRoutine() {
    // One frame later, unless a Use cancels it first. Written out rather than
    // through DoActionAfter: it restarts every frame the blades are held,
    // and this body fits the routine's inline storage, so it allocates nothing.
    _releaseRoutine = StartRoutine([this, waited = false]() mutable {
        if (!waited) {
            waited = true;
            return Engine::Yield::NextFrame();
        }
        _releaseRoutine = {};
        _currentBladesState = BladesState::Releasing;
        return Engine::Yield::Done();
    });
}

void SawBlade::StopReleaseRoutine() {
    if (_releaseRoutine.IsSet()) StopRoutine(_releaseRoutine);
    _releaseRoutine = {};
}

void SawBlade::Drop() {
    StopReleaseRoutine();
    SetHoldTime(0.0f);
    EndCooldown(); // a dropped saw blade is ready at once when picked up again
    PickupableSkill::Drop();
}

void SawBlade::ResetSkill() {
    StopReleaseRoutine();
    SetHoldTime(0.0f);
    _currentBladesState = BladesState::Inactive;
    SetZoneEnabled(false);
    _hurtbox->Clear();
    SetHingesActive(false);
    SetDurability(1.0f);
    EndCooldown();
}

void SawBlade::SetHingesActive(bool active) {
    _sawBladeLeft->Parent()->GetGameObject()->SetActive(active);
    _sawBladeRight->Parent()->GetGameObject()->SetActive(active);
}

void SawBlade::SetZoneEnabled(bool enabled) {
    for (Engine::Collider *volume : _zoneVolumes) volume->SetEnabled(enabled);
}

} // namespace Quorv::Zindar::Skills
