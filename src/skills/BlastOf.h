#pragma once

#include "pooling/PoolObject.h"

#include <memory>

namespace Engine {
class SphereCollider;
}

namespace Quorv::Zindar::Game {

class LevelController;

// A blast: a spherical damage zone that hits and pushes away whatever is
// inside it for a short while, then goes back to its pool; it is gone with
// the level too. `Zone` is the pawn's or the arena's force hurtbox, `Data`
// the tuning record whose blast sound plays.
template <typename Zone, typename Data> class BlastOf : public Pooling::PoolObject {
public:
    // Authored, before the blast wakes. The zone's trigger volume must be a
    // sphere; of the record only the blast sound is read.
    void SetForceHurtbox(Zone *forceHurtbox) { _forceHurtbox = forceHurtbox; }
    void SetData(std::shared_ptr<const Data> data) { _data = std::move(data); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Sets off the blast here; the zone stays for activeDuration seconds.
    void Explode(float damage, float force, float radius, float activeDuration);

protected:
    Zone *_forceHurtbox = nullptr;

private:
    void Unload() { this->Despawn(); }

    std::shared_ptr<const Data> _data;
    Engine::SphereCollider *_sphere = nullptr; // the zone's volume, found at creation
    LevelController *_subscribedLevel = nullptr;
};

} // namespace Quorv::Zindar::Game
