#pragma once

#include "skills/CannonData.h"
#include "skills/MachineGunData.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace Engine {
class Prefab;
}

namespace Zindar::Content {

// Templates of the projectile weapons, their projectiles and the cannon's
// blast. Each builder takes the templates its object spawns.
class WeaponTemplates {
public:
    // Muzzles, relative to the car's attachment socket just above the roof:
    // ahead of the socket and above the roof, so a shot leaves the car's own
    // hit box behind. The gun sits far enough forward that a dipping bullet
    // clears the longest roof, and the barrel dips so that bullets fired from
    // the highest roof come down to the lowest car within a bot's firing
    // range: at a shallow dip most bullets flew over the cars ahead.
    static constexpr glm::vec3 kCannonMuzzle{0.0f, 0.2f, 1.0f};
    static constexpr glm::vec3 kMachineGunMuzzle{0.0f, 0.1f, 1.5f};
    static constexpr float kMachineGunDip = 10.0f; // degrees below the horizontal

    static constexpr float kBallRadius = 0.3f;
    static constexpr float kBallMass = 2.0f; // with the default power a ball leaves at 25 units/s
    static constexpr float kBulletRadius = 0.1f;
    // With the default impulse a bullet leaves at 25 units/s: half a unit per
    // physics step, so it is still near the face it hit when the contact is
    // reported a step later, and its direction of hit means something.
    static constexpr float kBulletMass = 0.1f;

    // A cannon ball on the projectile layer: a bouncing sphere whose direct
    // hit deals Cannon damage; `explosionPrefab` is its blast.
    static std::unique_ptr<Engine::Prefab> MakeCannonBallPrefab(const std::string &name, int poolId,
                                                                const Engine::Prefab *explosionPrefab);
    // A bullet on the projectile layer, flying straight (no gravity).
    static std::unique_ptr<Engine::Prefab> MakeBulletPrefab(const std::string &name, int poolId);
    // The blast: a spherical trigger on the hurtbox layer that deals Cannon
    // damage and pushes by impulse; of `data` it plays the blast sound.
    static std::unique_ptr<Engine::Prefab>
    MakeExplosionPrefab(const std::string &name, int poolId,
                        std::shared_ptr<const Quorv::Zindar::Tuning::CannonData> data);

    static std::unique_ptr<Engine::Prefab>
    MakeCannonPrefab(const std::string &name, int poolId, std::shared_ptr<const Quorv::Zindar::Tuning::CannonData> data,
                     const Engine::Prefab *cannonBallPrefab);
    static std::unique_ptr<Engine::Prefab>
    MakeMachineGunPrefab(const std::string &name, int poolId,
                         std::shared_ptr<const Quorv::Zindar::Tuning::MachineGunData> data,
                         const Engine::Prefab *bulletPrefab);
};

} // namespace Zindar::Content
