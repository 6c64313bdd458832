/*
 * Pairs an effect kind with the particle system that draws it, and forwards emit and stop calls to
 * that system, or drops them when none is set.
 */
#pragma once

#include "engine/fx/ParticleSystem.h"

#include <cstdint>

namespace Quorv::Zindar::VFX {

// One shared particle system per effect kind.
struct ParticleSystemPool {
    // The values are written out, so reordering the names changes no number; 18 is the next free
    // one.
    enum class Type : std::int32_t {
        Spark = 0,
        Explosion = 1,
        Fire = 2,
        Smoke = 3,
        CarExplosion = 4,
        Saw = 5,
        MuzzleFlash = 6,
        BulletHit = 7,
        RamParticle = 8,
        ExhaustSmoke = 9,
        ArmorParticle = 10,
        forcefield = 11,
        shockwave = 12,
        itemPickup = 13,
        repairPickup = 14,
        armorPickup = 15,
        machinegunPickup = 16,
        BigSaw = 17,
    };

    Type type = Type::Spark;
    Engine::ParticleSystem *system = nullptr;

    void EmitParticle(const Engine::EmitParams &parameters, int amount) const {
        if (system) system->Emit(parameters, amount);
    }
    void StopEmit() const {
        if (system) system->Stop(true);
    }
};

} // namespace Quorv::Zindar::VFX
