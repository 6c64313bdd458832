#pragma once

#include "skills/CannonData.h"
#include "skills/PickupableSkill.h"

namespace Engine {
class Transform;
}
namespace Quorv::Zindar::Projectiles {
class CannonBall;
}

namespace Quorv::Zindar::Skills {

// Fires a few heavy balls, one per use, with the record's cooldown between
// shots. Its durability is the fraction of balls left; the last shot uses
// it up.
class Cannon : public PickupableSkill {
public:
    // Authored, set by the template builder before the cannon wakes.
    void SetCannonBallTemplate(Projectiles::CannonBall *cannonBall) { _cannonBall = cannonBall; }
    void SetMuzzleTransform(Engine::Transform *muzzle) { _muzzleTransform = muzzle; }

    void Awake() override; // takes the record as CannonData

    // Nothing while cooling down; otherwise one shot, then the cooldown.
    void Use() override;
    int CurrentAmmo() const { return _currentAmmo; }

protected:
    void ResetSkill() override; // also refills the balls

private:
    void Shoot();

    Projectiles::CannonBall *_cannonBall = nullptr; // template
    Engine::Transform *_muzzleTransform = nullptr;  // the barrel's mouth
    int _currentAmmo = 0;
    const Tuning::CannonData *_cannonData = nullptr;
};

} // namespace Quorv::Zindar::Skills
