#pragma once

#include "pooling/PoolObject.h"
#include "skills/ExplosiveBarrelData.h"

#include <memory>

namespace Quorv::Zindar::Game {

class BarrelExplosion;
class GenericHitbox;
class LevelController;

// A barrel standing in the arena that blows up at the first damage of any
// value (a ram at standstill included) and does not come back in the match.
class ExplosiveBarrel : public Pooling::PoolObject {
public:
    // Authored, before the barrel wakes.
    void SetExplosion(BarrelExplosion *explosionTemplate) { _explosion = explosionTemplate; }
    void SetHitbox(GenericHitbox *hitbox) { _hitbox = hitbox; }
    void SetData(std::shared_ptr<const Tuning::ExplosiveBarrelData> data) { _data = std::move(data); }

    const Tuning::ExplosiveBarrelData &Data() const { return *_data; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Explode();
    void Unload() { Despawn(); }

    BarrelExplosion *_explosion = nullptr;
    GenericHitbox *_hitbox = nullptr;
    std::shared_ptr<const Tuning::ExplosiveBarrelData> _data;
    LevelController *_subscribedLevel = nullptr;
};

} // namespace Quorv::Zindar::Game
