#include "engine/fx/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine {

ParticleSystem::ParticleSystem(std::size_t maxParticles) : _particles(maxParticles > 0 ? maxParticles : 1) {}

void ParticleSystem::Update() {
    const float dt = Time::DeltaTime();
    const glm::vec3 gravity(0.0f, -9.81f * _gravityModifier, 0.0f);
    std::size_t i = 0;
    while (i < _count) {
        Particle &p = _particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = _particles[--_count]; // order does not matter: swap the last in
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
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
            _particles[_count++] = p;
        } else {
            // full: the oldest particle gives way
            std::size_t oldest = 0;
            for (std::size_t i = 1; i < _count; ++i)
                if (_particles[i].age > _particles[oldest].age) oldest = i;
            _particles[oldest] = p;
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

void ParticleSystem::Clear() { _count = 0; }

} // namespace Engine
