#pragma once

#include "skills/Projectile.h"

namespace Quorv::Zindar::Projectiles {

// A light bullet that vanishes at its first solid contact of any kind; a
// hitbox it touches still takes its damage in that step.
class MachineGunBullet : public Projectile {
public:
    void Awake() override;
};

} // namespace Quorv::Zindar::Projectiles
