#pragma once

#include "pooling/PoolObject.h"
#include "skills/CannonData.h"

#include <memory>

namespace Engine {
class SphereCollider;
}

namespace Quorv::Zindar::Game {

class ForceHurtbox;
class LevelController;
class Pawn;

// The cannon ball's blast: a spherical damage zone that hits and pushes
// away whatever is inside it for a short while, then goes back to its pool.
class Explosion : public Pooling::PoolObject {
public:
    // Authored, before the explosion wakes. The zone's trigger volume must
    // be a sphere; of the record only the blast sound is read.
    void SetForceHurtbox(ForceHurtbox *forceHurtbox) { _forceHurtbox = forceHurtbox; }
    void SetCannonData(std::shared_ptr<const Tuning::CannonData> record) { _cannonData = std::move(record); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetOwner(Pawn *owner); // credited with the blast's damage, never hit by it
    // Sets off the blast here; the zone stays for activeDuration seconds.
    void Explode(float damage, float force, float radius, float activeDuration);

private:
    void Unload() { Despawn(); }

    ForceHurtbox *_forceHurtbox = nullptr;
    std::shared_ptr<const Tuning::CannonData> _cannonData;
    Engine::SphereCollider *_sphere = nullptr; // the zone's volume, found at creation
    LevelController *_subscribedLevel = nullptr;
};

} // namespace Quorv::Zindar::Game
