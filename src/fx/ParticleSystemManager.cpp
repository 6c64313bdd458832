/*
 * Routes emission requests to the shared particle system registered for their kind, or to the
 * wreck emitter of a car type. The EmitParticle overloads fill in the parameters and let Find
 * choose the entry. A kind or car type with no entry is silently ignored.
 */
#include "fx/ParticleSystemManager.h"

namespace Quorv::Zindar::Managers {

// The result points into listAllParticle, so it must not be kept past a change to that vector.
const VFX::ParticleSystemPool *ParticleSystemManager::Find(Type type) const {
    for (const VFX::ParticleSystemPool &entry : listAllParticle)
        if (entry.type == type) return &entry; // the first entry of a kind wins
    return nullptr;
}

void ParticleSystemManager::EmitParticle(Type type, glm::vec3 position, glm::vec3 velocity, int amount,
                                         bool randomRotation) {
    Engine::EmitParams params;
    params.position = position;
    params.velocity = velocity;
    params.overridePosition = true;
    params.overrideVelocity = true;
    if (randomRotation) {
        params.rotation = _randomness.Range(0.0f, 360.0f); // one draw shared by the whole call
        params.overrideRotation = true;
    }
    // The rotation is drawn before this lookup, so even a kind without an entry advances the
    // random stream.
    if (const VFX::ParticleSystemPool *entry = Find(type)) entry->EmitParticle(params, amount);
}

// Takes a rotation about three axes from the caller and draws nothing from the random stream.
void ParticleSystemManager::EmitParticle(Type type, glm::vec3 position, glm::vec3 rotation, glm::vec3 velocity,
                                         int amount) {
    Engine::EmitParams params;
    params.position = position;
    params.velocity = velocity;
    params.rotation3D = rotation;
    params.overridePosition = true;
    params.overrideVelocity = true;
    params.overrideRotation3D = true;
    if (const VFX::ParticleSystemPool *entry = Find(type)) entry->EmitParticle(params, amount);
}

void ParticleSystemManager::SpawnJunkCar(glm::vec3 position, Game::CarKind type) {
    for (const VFX::JunkCarParticleSystem &junk : junkCarParticleSystems) {
        if (junk.type != type) continue;
        junk.Emit(position);
        // Only the first entry of the type is used, even if its emitter is null.
        return;
    }
}

void ParticleSystemManager::StopAllParticle() {
    for (const VFX::ParticleSystemPool &entry : listAllParticle) entry.StopEmit();
    for (const VFX::JunkCarParticleSystem &junk : junkCarParticleSystems) junk.StopEmit();
}

} // namespace Quorv::Zindar::Managers
