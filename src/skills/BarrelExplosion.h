#pragma once

#include "pooling/PoolObject.h"
#include "skills/ExplosiveBarrelData.h"

#include <memory>

namespace Engine {
class SphereCollider;
}

namespace Quorv::Zindar::Game {

class EnvironmentForceHurtbox;
class LevelController;

// An explosive barrel's blast: a spherical zone of nobody's that hits and
// pushes away every hitbox inside for a short while (other barrels too, so
// barrels close together go off in a chain), then goes back to its pool.
class BarrelExplosion : public Pooling::PoolObject {
public:
    // Authored, before the blast wakes. The zone's trigger volume must be a
    // sphere; of the record only the blast sound is read.
    void SetForceHurtbox(EnvironmentForceHurtbox *forceHurtbox) { _forceHurtbox = forceHurtbox; }
    void SetData(std::shared_ptr<const Tuning::ExplosiveBarrelData> data) { _data = std::move(data); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Sets off the blast here; the zone stays for activeDuration seconds.
    void Explode(float damage, float force, float radius, float activeDuration);

private:
    void Unload() { Despawn(); }

    EnvironmentForceHurtbox *_forceHurtbox = nullptr;
    std::shared_ptr<const Tuning::ExplosiveBarrelData> _data;
    Engine::SphereCollider *_sphere = nullptr; // the zone's volume, found at creation
    LevelController *_subscribedLevel = nullptr;
};

} // namespace Quorv::Zindar::Game
