#pragma once

#include "skills/CannonData.h"
#include "skills/Projectile.h"

namespace Quorv::Zindar::Game {
class Explosion;
}

namespace Quorv::Zindar::Projectiles {

// A heavy ball that bounces off the arena and explodes when its direct hit
// is taken by a hitbox or when its lifetime runs out, never when the arena
// unloads.
class CannonBall : public Projectile {
public:
    void SetExplosionTemplate(Game::Explosion *explosion) { _explosion = explosion; } // authored

    void Awake() override;
    // The record of the cannon that fires it, set before launch.
    void SetCannonData(const Tuning::CannonData *record) { _cannonData = record; }

    void Timeout() override; // explodes, then despawns

private:
    void Explode();

    Game::Explosion *_explosion = nullptr;           // template
    const Tuning::CannonData *_cannonData = nullptr; // held by the cannon, which outlives its balls
};

} // namespace Quorv::Zindar::Projectiles
