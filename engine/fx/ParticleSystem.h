#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <vector>

namespace Engine {

// Parameters of one emission; what is not overridden takes the system's
// defaults.
struct EmitParams {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec3 rotation3D{0.0f}; // degrees
    float rotation = 0.0f;      // degrees, about the view axis
    bool applyShapeToPosition = false;
    bool overridePosition = false;
    bool overrideVelocity = false;
    bool overrideRotation = false;
    bool overrideRotation3D = false;
};

// A particle system simulated on the main loop. Particles live in a ring
// buffer of fixed capacity, oldest first, so emitting costs no allocation and
// a full buffer gives way at its oldest particle at once; the renderer draws
// the live ones (nothing draws them headless).
class ParticleSystem : public Behaviour {
public:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        glm::vec3 rotation3D;
        float rotation;
        float age;      // seconds
        float lifetime; // seconds
    };

    explicit ParticleSystem(std::size_t maxParticles = 256);

    void Update() override;

    void Emit(int count);
    void Emit(const EmitParams &params, int count);
    // Stops emission; with clear, also removes every live particle (and those
    // of child systems).
    void Stop(bool clear = true);
    void Clear();
    void Play() { _isEmitting = true; }
    bool IsEmitting() const { return _isEmitting; }

    std::size_t ParticleCount() const { return _count; }
    // i-th live particle, the oldest first
    const Particle &GetParticle(std::size_t i) const { return _particles[Slot(i)]; }
    std::size_t TotalEmitted() const { return _totalEmitted; }

    float StartLifetime() const { return _startLifetime; }
    void SetStartLifetime(float seconds) { _startLifetime = seconds > 0.0f ? seconds : _startLifetime; }
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    glm::vec3 StartVelocity() const { return _startVelocity; }
    void SetStartVelocity(glm::vec3 velocity) { _startVelocity = velocity; }
    float GravityModifier() const { return _gravityModifier; }
    void SetGravityModifier(float modifier) { _gravityModifier = modifier; }
    glm::vec4 StartColor() const { return _startColor; }
    void SetStartColor(glm::vec4 color) { _startColor = color; }

private:
    std::size_t Slot(std::size_t i) const { return (_first + i) % _particles.size(); }

    std::vector<Particle> _particles; // capacity fixed at construction
    std::size_t _first = 0;           // slot of the oldest live particle
    std::size_t _count = 0;
    std::size_t _totalEmitted = 0;
    bool _isEmitting = true;
    float _startLifetime = 1.0f;
    float _duration = 5.0f;
    glm::vec3 _startVelocity{0.0f, 1.0f, 0.0f};
    float _gravityModifier = 0.0f;
    glm::vec4 _startColor{1.0f};
};

} // namespace Engine
