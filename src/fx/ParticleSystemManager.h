#pragma once

#include "engine/fx/EffectRandom.h"
#include "fx/JunkCarParticleSystem.h"
#include "fx/ParticleSystemPool.h"
#include "kit/Singleton.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Quorv::Zindar::Managers {

// Owns the shared particle systems, one per effect kind, and the wreck
// emitters, one per car type. Effects never create objects. Their random
// draws (rotations, counts) come from a stream of their own, so emitting never
// changes what the game's random source answers next.
class ParticleSystemManager : public GamedevKit::Core::Singleton<ParticleSystemManager> {
public:
    using Type = VFX::ParticleSystemPool::Type;

    // Authored tables, set before the manager wakes.
    void SetParticles(std::vector<VFX::ParticleSystemPool> all) { listAllParticle = std::move(all); }
    void SetJunkCars(std::vector<VFX::JunkCarParticleSystem> junk) { junkCarParticleSystems = std::move(junk); }

    void EmitParticle(Type type, glm::vec3 position, glm::vec3 velocity, int amount, bool randomRotation);
    void EmitParticle(Type type, glm::vec3 position, glm::vec3 rotation, glm::vec3 velocity, int amount);
    void SpawnJunkCar(glm::vec3 position, Game::CarKind type);
    void StopAllParticle();
    // The effects' random stream, for emitters that pick a count or a spread.
    Engine::EffectRandom &Randomness() { return _randomness; }

    std::vector<VFX::ParticleSystemPool> listAllParticle;
    std::vector<VFX::JunkCarParticleSystem> junkCarParticleSystems;

private:
    const VFX::ParticleSystemPool *Find(Type type) const;

    Engine::EffectRandom _randomness{0xE77EC75}; // a fresh manager per arena: the same looks each match
};

} // namespace Quorv::Zindar::Managers
