/*
 * Simulates particles in a ring addressed by the oldest slot and a live count. Emit builds each
 * particle from the defaults and overrides, lets Vary randomise it, stores it through Push and
 * then triggers the sub-emitters. Update ages and moves the live ones, closing the gaps left by
 * expired ones.
 */
#include "engine/fx/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// At least one slot is kept, because Slot takes a remainder by the ring's size.
ParticleSystem::ParticleSystem(std::size_t maxParticles) : _particles(maxParticles > 0 ? maxParticles : 1) {}

void ParticleSystem::SetCapacity(std::size_t maxParticles) {
    _particles.assign(maxParticles > 0 ? maxParticles : 1, Particle{});
    // The old first slot and count may lie outside the new ring, so both go back to zero.
    Clear();
}

void ParticleSystem::SetVariation(const ParticleVariation &variation) {
    _variation = variation;
    const ParticleVariation plain;
    // lifetimeMin, scatterMin and scatterAxes are not tested, since Vary reads them only when the
    // matching maximum is above zero.
    _varies = variation.lifetimeMax > 0.0f || variation.speedMin != plain.speedMin ||
              variation.speedMax != plain.speedMax || variation.scatterMax > 0.0f || variation.scatterLift != 0.0f ||
              variation.radius > 0.0f || variation.sizeMin != plain.sizeMin || variation.sizeMax != plain.sizeMax ||
              variation.spinMin != 0.0f || variation.spinMax != 0.0f || variation.randomRotation;
}

void ParticleSystem::AddSubEmitter(const SubEmitter &sub) {
    if (!sub.system || sub.system == this) {
        Log::Error("ParticleSystem '{}': a sub-emitter must be another system; ignored", GetGameObject()->Name());
        return;
    }
    _subEmitters.push_back(sub);
}

void ParticleSystem::Update() {
    const float dt = Time::DeltaTime();
    const glm::vec3 gravity(0.0f, -9.81f * _gravityModifier, 0.0f);
    // The exponential makes drag independent of frame rate: with a drag of 1, two steps of 0.5 s
    // keep the same share as one step of 1 s, about 0.37.
    const float keep = _drag > 0.0f ? std::exp(-_drag * dt) : 1.0f; // once a frame, not per particle
    // the live ones close up in order, so the oldest stays first
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _count; ++i) {
        Particle p = _particles[Slot(i)];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        // `kept` never passes `i`, so no unread particle is overwritten. If the second of three
        // expires, the third moves into its place.
        _particles[Slot(kept++)] = p;
    }
    _count = kept;
}

void ParticleSystem::Emit(int count) { Emit(EmitParams{}, count); }

void ParticleSystem::Emit(const EmitParams &params, int count) {
    // The flag stays set while the sub-emitters run, so a chain that leads back here returns at
    // once instead of recursing forever.
    if (count <= 0 || _inEmit) return;
    _inEmit = true;
    const glm::vec3 origin = params.overridePosition ? params.position : GetTransform()->Position();
    const glm::vec3 velocity = params.overrideVelocity ? params.velocity : _startVelocity;
    for (int n = 0; n < count; ++n) {
        Particle p{};
        p.position = origin;
        p.velocity = velocity;
        p.rotation = params.overrideRotation ? params.rotation : 0.0f;
        p.rotation3D = params.overrideRotation3D ? params.rotation3D : glm::vec3(0.0f);
        p.spin = 0.0f;
        p.size = 1.0f;
        p.age = 0.0f;
        p.lifetime = _startLifetime;
        if (_varies) Vary(p);
        ++_totalEmitted;
        Push(p);
    }
    for (const SubEmitter &sub : _subEmitters) {
        EmitParams carried = params;
        carried.position = origin;
        carried.velocity = velocity * sub.inheritVelocity;
        carried.overridePosition = carried.overrideVelocity = true;
        // With perEmission 2 and perParticle 3, an emission of 4 asks for 14. The velocity carried
        // over is the one before Vary; rotation overrides pass on unchanged.
        sub.system->Emit(carried, sub.perEmission + count * sub.perParticle);
    }
    _inEmit = false;
}

void ParticleSystem::Vary(Particle &p) {
    const ParticleVariation &v = _variation;
    if (v.lifetimeMax > 0.0f) p.lifetime = std::max(_random.Range(v.lifetimeMin, v.lifetimeMax), 0.01f);
    // Speed is scaled before scatter and lift are added, so neither is multiplied by it.
    p.velocity *= _random.Range(v.speedMin, v.speedMax);
    if (v.scatterMax > 0.0f) {
        glm::vec3 direction = _random.InsideUnitSphere() * v.scatterAxes;
        const float length =
            std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
        // Normalising after the axes are applied keeps the scatter speed within its range even
        // when an axis is flattened; a direction too short to normalise becomes straight up.
        direction = length > 1e-4f ? direction / length : glm::vec3(0.0f, 1.0f, 0.0f);
        p.velocity += direction * _random.Range(v.scatterMin, v.scatterMax);
    }
    p.velocity.y += v.scatterLift;
    if (v.radius > 0.0f) p.position += _random.InsideUnitSphere() * v.radius;
    p.size = _random.Range(v.sizeMin, v.sizeMax);
    p.spin = _random.Range(v.spinMin, v.spinMax);
    if (v.randomRotation) p.rotation += _random.Range(0.0f, 360.0f);
}

void ParticleSystem::Push(const Particle &p) {
    if (_count < _particles.size()) {
        _particles[Slot(_count++)] = p;
        return;
    }
    // full: the oldest particle gives way
    _particles[_first] = p;
    _first = (_first + 1) % _particles.size();
}

void ParticleSystem::Stop(bool clear) {
    _isEmitting = false;
    if (!clear) return;
    Clear();
    // Each child's own Stop reaches its children in turn, but a child without a ParticleSystem
    // ends the descent there.
    for (Transform *child : GetTransform()->Children())
        if (auto *system = child->GetGameObject()->GetComponent<ParticleSystem>()) system->Stop(true);
}

void ParticleSystem::Clear() {
    _count = 0;
    _first = 0;
}

} // namespace Engine
