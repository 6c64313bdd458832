#pragma once

#include "engine/core/Routine.h"
#include "skills/MachineGunData.h"
#include "skills/PickupableSkill.h"

#include <optional>

namespace Engine {
class Transform;
}
namespace Quorv::Zindar::Projectiles {
class MachineGunBullet;
}

namespace Quorv::Zindar::Skills {

// Fires light bullets at the record's fire rate for as long as Use() keeps
// coming (every frame of a held button). No cooldown; its durability is the
// fraction of bullets left.
class MachineGun : public PickupableSkill {
public:
    // Authored, set by the template builder before the gun wakes.
    void SetBulletTemplate(Projectiles::MachineGunBullet *bullet) { _bullet = bullet; }
    void SetMuzzleTransform(Engine::Transform *muzzle) { _muzzleTransform = muzzle; }

    void Awake() override; // takes the record, makes the wait between shots

    void Use() override;
    // One bullet, unless the gun is still waiting after its last shot.
    void Shoot();
    // A dropped gun can fire at once when it is picked up again.
    void Drop() override;

    int AmmoCount() const { return _ammoCount; }
    bool CanShoot() const { return _canShoot; }

protected:
    void ResetSkill() override; // also refills the bullets and ends the wait

private:
    void EndWaitBetweenShotsRoutine();

    Projectiles::MachineGunBullet *_bullet = nullptr; // template
    Engine::Transform *_muzzleTransform = nullptr;
    int _ammoCount = 0;
    bool _canShoot = true;
    const Tuning::MachineGunData *_machineGunData = nullptr;
    std::optional<Engine::WaitForSeconds> _waitBetweenShotsEnumerator; // 60 / FireRate seconds, made at creation
    Engine::RoutineHandle _waitBetweenShotsRoutine;
};

} // namespace Quorv::Zindar::Skills
