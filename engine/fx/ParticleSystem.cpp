/*
 * Simulates particles in a ring buffer whose live entries are Slot(0) to Slot(_count - 1), oldest
 * first. Emit appends at the end or overwrites the oldest when full, and Update ages, moves and
 * compacts them. The methods keep that order by changing only _first and _count along with the
 * slots.
 */
#include "engine/fx/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine {

// At least one slot, because Slot takes a remainder by the size.
ParticleSystem::ParticleSystem(std::size_t maxParticles) : _particles(maxParticles > 0 ? maxParticles : 1) {}

void ParticleSystem::Update() {
    const float dt = Time::DeltaTime();
    const glm::vec3 gravity(0.0f, -9.81f * _gravityModifier, 0.0f);
    // the live ones close up in order, so the oldest stays first
    std::size_t kept = 0;
    // kept never passes i, so no unread particle is overwritten. If the second of three expires,
    // the third moves to Slot(1) and the count becomes 2.
    for (std::size_t i = 0; i < _count; ++i) {
        Particle p = _particles[Slot(i)];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        _particles[Slot(kept++)] = p;
    }
    _count = kept;
}

void ParticleSystem::Emit(int count) { Emit(EmitParams{}, count); }

void ParticleSystem::Emit(const EmitParams &params, int count) {
    const glm::vec3 origin = GetTransform()->Position();
    for (int n = 0; n < count; ++n) {
        Particle p{};
        p.position = params.overridePosition ? params.position : origin;
        p.velocity = params.overrideVelocity ? params.velocity : _startVelocity;
        p.rotation = params.overrideRotation ? params.rotation : 0.0f;
        p.rotation3D = params.overrideRotation3D ? params.rotation3D : glm::vec3(0.0f);
        p.age = 0.0f;
        p.lifetime = _startLifetime;
        ++_totalEmitted;
        if (_count < _particles.size()) {
            _particles[Slot(_count++)] = p;
        } else {
            // full: the oldest particle gives way
            _particles[_first] = p;
            // The overwritten slot becomes the newest and the next one the oldest; with 4 slots,
            // _first goes from 3 to 0.
            _first = (_first + 1) % _particles.size();
        }
    }
}

void ParticleSystem::Stop(bool clear) {
    _isEmitting = false;
    if (!clear) return;
    Clear();
    for (Transform *child : GetTransform()->Children())
        if (auto *system = child->GetGameObject()->GetComponent<ParticleSystem>()) system->Stop(true);
}

void ParticleSystem::Clear() {
    _count = 0;
    _first = 0;
}

} // namespace Engine
