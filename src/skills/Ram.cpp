/*
 * Runs a timed forward dash. Use hands Push and StopRamming to a routine, which drives the car
 * and, once the duration is over, shuts the front zone again. Apart from that, FixedUpdate
 * rescales the zone's damage and force from the current speed even when no dash runs, so the
 * values are already set when the zone opens.
 */
#include "skills/Ram.h"

#include "combat/Car.h"
#include "combat/ForceHurtbox.h"
#include "combat/Movement.h"
#include "combat/Pawn.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "fx/AudioManager.h"
#include "fx/AudioPlayer.h"
#include "fx/ParticleSystemManager.h"
#include "kit/Routines.h"

#include <cassert>

namespace Quorv::Zindar::Skills {

void Ram::Awake() {
    _audioPlayer = GetComponent<Audio::AudioPlayer>();
    _ramData = dynamic_cast<const Tuning::RamData *>(&Data());
    assert(_ramData && "a ram's record is a RamData");
    assert(_ramHurtbox && "a ram's template sets its front zone");
    // Without asserts a ram lacking a zone gets past the check above; it then dashes but hits
    // nothing, as every later use of the zone tests for null too.
    if (!_ramHurtbox) return;
    _ramHurtbox->SetOnDamage([this] {
        if (Managers::AudioManager *audio = Managers::AudioManager::Instance())
            audio->PlayEffect(_ramData->HitClip(), GetTransform()->Position());
        // metal on metal where the bumper strikes
        if (Managers::ParticleSystemManager *particles = Managers::ParticleSystemManager::Instance()) {
            const Engine::Transform *front = _ramHurtbox->GetTransform();
            particles->EmitParticle(VFX::ParticleSystemPool::Type::Spark, front->Position(),
                                    kHitSparkSpeed * front->Forward(), kHitSparks, true);
        }
    });
}

void Ram::OnEnable() { _isRamming = false; }

void Ram::Start() {
    // The base Start runs ResetSkill, so the zone is shut before the first frame.
    Skill::Start();
    if (_audioPlayer) _audioPlayer->SetClip(Data().ActivationClip(), false);
}

void Ram::Use() {
    // With the default record, a 1.5 s dash and a 1.0 s cooldown, a new dash can start 0.5 s
    // before the last one ends.
    if (Cooldown() > 0.0f) return;
    InitiateRam(_ramData->Duration());
    ResetCooldown();
}

void Ram::DisableHurtbox() { SetHurtboxEnabled(false); }

void Ram::ResetSkill() {
    Skill::ResetSkill();
    // A stopped routine no longer reaches StopRamming, so the zone and the flag are reset by hand
    // below.
    if (_ramRoutine.IsSet()) StopRoutine(_ramRoutine);
    _ramRoutine = {};
    SetHurtboxEnabled(false);
    _isRamming = false;
}

void Ram::InitiateRam(float ramDuration) {
    _isRamming = true;
    SetHurtboxEnabled(true);
    if (_audioPlayer) _audioPlayer->Play();
    // A dash started during another keeps only the newest handle; each one
    // still ends with its own StopRamming.
    _ramRoutine = StartRoutine(
        GamedevKit::Utils::Routines::DoActionAfter([this] { StopRamming(); }, ramDuration, [this] { Push(); }));
}

void Ram::StopRamming() {
    if (_audioPlayer) _audioPlayer->Stop();
    // Called by the routine as it finishes, so the handle is only cleared, not stopped.
    _ramRoutine = {};
    SetHurtboxEnabled(false);
    _isRamming = false;
}

void Ram::Push() {
    Game::Pawn *owner = Owner();
    // Without an owner or car the push is skipped, but the dash still runs its full time.
    if (!owner || !owner->GetCar()) return;
    // Acceleration mode: every car dashes alike whatever its mass.
    const glm::vec3 push =
        owner->GetTransform()->Forward() * owner->GetCar()->Data().RamForce() * GetWorld().DeltaTime();
    owner->GetMovement().AddForce(Game::Movement::Force(push, Engine::ForceMode::Acceleration));
}

void Ram::FixedUpdate() {
    if (_isRamming)
        if (Managers::ParticleSystemManager *particles = Managers::ParticleSystemManager::Instance())
            particles->EmitParticle(VFX::ParticleSystemPool::Type::RamParticle, GetTransform()->Position(),
                                    GetTransform()->Forward(), 1, true);

    Game::Pawn *owner = Owner();
    if (!owner || !owner->GetCar() || !_ramHurtbox) return;
    const Tuning::CarData &car = owner->GetCar()->Data();
    // Not capped at 1: at a top speed of 30 and a hit force of 30, a speed of 15 gives a force of
    // 15, and 36 gives 36. A top speed of 0 gives no damage instead of a division by zero.
    const float speedFraction = car.TopSpeed() > 0.0f ? owner->GetMovement().Speed() / car.TopSpeed() : 0.0f;
    _ramHurtbox->SetDamage(speedFraction * car.RamDamage());
    _ramHurtbox->SetForce(speedFraction * _ramData->HitForce());
}

void Ram::SetHurtboxEnabled(bool enabled) {
    if (!_ramHurtbox) return;
    Engine::Collider *volume = _ramHurtbox->Collider();
    if (!volume) volume = _ramHurtbox->GetComponent<Engine::Collider>(); // before the zone woke
    if (volume) volume->SetEnabled(enabled);
}

} // namespace Quorv::Zindar::Skills
