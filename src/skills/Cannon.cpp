/*
 * Spawns a ball at the muzzle when a use finds the cooldown over, hands it the owner, damage and
 * record, and launches it. The ball count is filled on waking and on reset, falls by one per shot
 * and is then turned into the durability. Awake must come first, since it fetches the record the
 * other steps read.
 */
#include "skills/Cannon.h"

#include "engine/core/Transform.h"
#include "fx/AudioManager.h"
#include "skills/CannonBall.h"

#include <cassert>

namespace Quorv::Zindar::Skills {

void Cannon::Awake() {
    _cannonData = dynamic_cast<const Tuning::CannonData *>(&Data());
    assert(_cannonData && "a cannon's record must be a CannonData");
    assert(_cannonBall && _muzzleTransform && "a cannon's template sets its ball and muzzle");
    _currentAmmo = _cannonData ? _cannonData->MaxAmmo() : 0;
}

void Cannon::ResetSkill() {
    PickupableSkill::ResetSkill();
    _currentAmmo = _cannonData ? _cannonData->MaxAmmo() : 0;
}

void Cannon::Use() {
    if (Cooldown() > 0.0f || !_cannonData) return;
    Shoot();
    ResetCooldown();
    const int maxAmmo = _cannonData->MaxAmmo();
    // Divided as floats to keep the fraction: with 4 balls, the first shot leaves 3 / 4 = 0.75. A
    // maximum of zero gives 0 instead of a division by zero.
    SetDurability(maxAmmo > 0 ? static_cast<float>(_currentAmmo) / static_cast<float>(maxAmmo) : 0.0f);
}

void Cannon::Shoot() {
    if (Managers::AudioManager *audio = Managers::AudioManager::Instance())
        audio->PlayEffect(_cannonData->ActivationClip(), GetTransform()->Position());
    Engine::Transform *muzzle = _muzzleTransform ? _muzzleTransform : GetTransform();
    Projectiles::CannonBall *ball =
        _cannonBall ? _cannonBall->Spawn<Projectiles::CannonBall>(muzzle->Position(), muzzle->Rotation()) : nullptr;
    if (ball) {
        ball->SetOwner(Owner());
        ball->SetDamage(_cannonData->ProjectileDamage());
        // Without the record the ball would end its flight with no blast, as its Explode returns
        // early.
        ball->SetCannonData(_cannonData);
        ball->Launch(muzzle->Forward(), _cannonData->ShootPower());
    }
    --_currentAmmo;
}

} // namespace Quorv::Zindar::Skills
