#pragma once

#include "engine/core/Behaviour.h"
#include "engine/fx/EffectRandom.h"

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

// How the particles of one emission differ from each other. The defaults
// vary nothing, so every particle takes its emission's parameters exactly;
// an authored look widens them. Draws come from the system's own
// EffectRandom, never from the game's.
struct ParticleVariation {
    float lifetimeMin = 0.0f; // seconds; both 0 keep the start lifetime
    float lifetimeMax = 0.0f;
    float speedMin = 1.0f; // times the emitted velocity
    float speedMax = 1.0f;
    float scatterMin = 0.0f; // metres per second added in a random direction
    float scatterMax = 0.0f;
    glm::vec3 scatterAxes{1.0f}; // scales that direction: (1, 0, 1) throws a level ring
    float scatterLift = 0.0f;    // metres per second added upward to every scatter
    float radius = 0.0f;         // metres: particles start inside a sphere round the position
    float sizeMin = 1.0f;        // times the drawn size
    float sizeMax = 1.0f;
    float spinMin = 0.0f; // degrees per second about the view axis
    float spinMax = 0.0f;
    bool randomRotation = false; // each particle its own start angle on top of the emission's
};

// A particle system simulated on the main loop. Particles live in a ring
// buffer of fixed capacity, oldest first, so emitting costs no allocation and
// a full buffer gives way at its oldest particle at once; the renderer draws
// the live ones (nothing draws them headless). Sub-emitters are other systems
// that emit along with this one, at the same place: a blast's sparks and
// smoke.
class ParticleSystem : public Behaviour {
public:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        glm::vec3 rotation3D;
        float rotation; // degrees
        float spin;     // degrees per second
        float size;     // times the drawn size
        float age;      // seconds
        float lifetime; // seconds
    };
    // Another system emitting at the same place with every emission of this
    // one: perEmission particles, plus perParticle for each of this one's.
    struct SubEmitter {
        ParticleSystem *system = nullptr;
        int perEmission = 0;
        int perParticle = 0;
        float inheritVelocity = 0.0f; // share of the emitted velocity it keeps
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
    std::size_t Capacity() const { return _particles.size(); }
    // Drops every live particle and sizes the ring anew: for authoring, never
    // during play.
    void SetCapacity(std::size_t maxParticles);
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
    // per second: the share of its speed a particle loses, 0 keeps it
    float Drag() const { return _drag; }
    void SetDrag(float perSecond) { _drag = perSecond > 0.0f ? perSecond : 0.0f; }
    const ParticleVariation &Variation() const { return _variation; }
    void SetVariation(const ParticleVariation &variation);
    void SetRandomSeed(std::uint64_t seed) { _random.Seed(seed); }
    // Authoring: reserves the list, so adding is done before play.
    void AddSubEmitter(const SubEmitter &sub);
    const std::vector<SubEmitter> &SubEmitters() const { return _subEmitters; }

private:
    std::size_t Slot(std::size_t i) const { return (_first + i) % _particles.size(); }
    void Vary(Particle &p);
    void Push(const Particle &p);

    std::vector<Particle> _particles; // capacity fixed at construction
    std::size_t _first = 0;           // slot of the oldest live particle
    std::size_t _count = 0;
    std::size_t _totalEmitted = 0;
    bool _isEmitting = true;
    bool _varies = false; // whether the variation changes anything, so plain systems skip the draws
    bool _inEmit = false; // a sub-emitter loop back to this system stops here
    float _startLifetime = 1.0f;
    float _duration = 5.0f;
    glm::vec3 _startVelocity{0.0f, 1.0f, 0.0f};
    float _gravityModifier = 0.0f;
    float _drag = 0.0f;
    glm::vec4 _startColor{1.0f};
    ParticleVariation _variation;
    EffectRandom _random{0x5EED};
    std::vector<SubEmitter> _subEmitters;
};

} // namespace Engine
