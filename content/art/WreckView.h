#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec3.hpp>

#include <array>

namespace Engine {
class GameObject;
class Material;
class Mesh;
class ParticleSystem;
class World;
} // namespace Engine

namespace Zindar::Content::Art {

// Draws a burnt-out car at each live particle of a wreck emitter (one
// particle per wreck) and lets smoke rise from it. A fixed set of wreck
// objects is made once and follows the particles, oldest first; those
// without a particle are hidden. Looks only: it reads the emitter and never
// emits into it.
class WreckView : public Engine::Behaviour {
public:
    static constexpr int kSlots = 16;           // as many as a wreck emitter holds
    static constexpr float kSinkSeconds = 1.5f; // at the end of its life a wreck sinks into the floor
    static constexpr float kSinkDepth = 1.2f;   // metres
    static constexpr float kPuffSeconds = 0.18f;

    // Makes the wreck objects and the smoke under this object; call once,
    // while the scene is being built.
    void Build(Engine::World &world, const Engine::ParticleSystem *emitter, Engine::Mesh *wreck,
               Engine::Material *charred);

    void LateUpdate() override;

    // The wreck object of a slot, for tests.
    Engine::GameObject *Slot(int i) const { return _slots[static_cast<std::size_t>(i)]; }
    const Engine::ParticleSystem *Smoke() const { return _smoke; }

private:
    void Puff(glm::vec3 at);

    const Engine::ParticleSystem *_emitter = nullptr;
    std::array<Engine::GameObject *, kSlots> _slots{};
    Engine::ParticleSystem *_smoke = nullptr;
    float _puffClock = 0.0f;
    unsigned _puffs = 0; // varies each puff's drift without the game's random source
};

} // namespace Zindar::Content::Art
