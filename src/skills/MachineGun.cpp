/*
 * Turns a stream of Use() calls into evenly spaced shots. Shoot fires while _canShoot is set,
 * clears it, and starts a routine that sets it again after the wait made in Awake. A shot takes
 * one bullet off the count, which Use turns into the durability. A reset or a drop ends the wait
 * early through the same method the routine calls.
 */
#include "skills/MachineGun.h"

#include "engine/core/Transform.h"
#include "fx/AudioManager.h"
#include "fx/ParticleSystemManager.h"
#include "kit/Routines.h"
#include "skills/MachineGunBullet.h"

#include <cassert>

namespace Quorv::Zindar::Skills {

namespace {
constexpr float kScatter = 0.1f; // sideways impulse range of each bullet
}

void MachineGun::Awake() {
    _machineGunData = dynamic_cast<const Tuning::MachineGunData *>(&Data());
    assert(_machineGunData && "a machine gun's record must be a MachineGunData");
    assert(_bullet && _muzzleTransform && "a machine gun's template sets its bullet and muzzle");
    const float fireRate = _machineGunData ? _machineGunData->FireRate() : 0.0f;
    // Shots per minute become seconds between shots: 600 gives 60 / 600 = 0.1. A rate of zero or
    // less gives no wait instead of a division by zero.
    _waitBetweenShotsEnumerator.emplace(fireRate > 0.0f ? 60.0f / fireRate : 0.0f);
    _ammoCount = _machineGunData ? _machineGunData->MaxAmmoCount() : 0;
}

void MachineGun::ResetSkill() {
    PickupableSkill::ResetSkill();
    EndWaitBetweenShotsRoutine();
    _ammoCount = _machineGunData ? _machineGunData->MaxAmmoCount() : 0;
}

void MachineGun::Use() {
    if (!_machineGunData) return;
    Shoot();
    // Written on every use, also when the gun was still waiting.
    const int maxAmmo = _machineGunData->MaxAmmoCount();
    // With 200 bullets, the first shot leaves 199 / 200 = 0.995; integer division would give 0.
    SetDurability(maxAmmo > 0 ? static_cast<float>(_ammoCount) / static_cast<float>(maxAmmo) : 0.0f);
}

void MachineGun::Shoot() {
    if (!_canShoot || !_machineGunData) return;
    // Counted before the spawn, so the count falls even when no bullet comes out.
    --_ammoCount;
    Engine::Transform *muzzle = _muzzleTransform ? _muzzleTransform : GetTransform();
    const glm::vec3 forward = muzzle->Forward();
    Projectiles::MachineGunBullet *bullet =
        _bullet ? _bullet->Spawn<Projectiles::MachineGunBullet>(muzzle->Position(), muzzle->Rotation()) : nullptr;
    if (bullet) {
        bullet->SetOwner(Owner());
        bullet->SetDamage(_machineGunData->Damage());
        bullet->Launch(forward, _machineGunData->ProjectileSpeed());
        bullet->AddNoise(muzzle->Right(), kScatter);
    }
    if (Managers::ParticleSystemManager *particles = Managers::ParticleSystemManager::Instance())
        particles->EmitParticle(VFX::ParticleSystemPool::Type::MuzzleFlash, muzzle->Position(), forward * 2.0f, 1,
                                true);
    // Cleared before the routine starts, so that its end, however soon, is what leaves the gun
    // ready.
    _canShoot = false;
    _waitBetweenShotsRoutine = StartRoutine(GamedevKit::Utils::Routines::DoActionAfter(
        [this] { EndWaitBetweenShotsRoutine(); }, *_waitBetweenShotsEnumerator));
    if (Managers::AudioManager *audio = Managers::AudioManager::Instance())
        audio->PlayEffect(_machineGunData->ActivationClip(), GetTransform()->Position());
}

void MachineGun::EndWaitBetweenShotsRoutine() {
    _canShoot = true;
    // A reset or drop gets here with the wait still running; left alive, that routine would cut
    // short the wait of a later shot.
    if (_waitBetweenShotsRoutine.IsSet()) StopRoutine(_waitBetweenShotsRoutine);
}

void MachineGun::Drop() {
    PickupableSkill::Drop();
    EndWaitBetweenShotsRoutine();
}

} // namespace Quorv::Zindar::Skills
