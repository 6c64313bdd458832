#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>

namespace Engine {
class ParticleSystem;
}

namespace Zindar::Content::Art {

// Keeps a flamethrower's flame particle system burning while it plays: a
// spray of particles along its start velocity, for the system's duration
// after each Play, then it stops emitting and the last flames die out.
// Looks only: its spread comes from a generator of its own, never the
// game's random source.
class FlameJet : public Engine::Behaviour {
public:
    static constexpr int kPerFrame = 3;
    static constexpr float kSpread = 0.22f; // sideways speed against the forward speed

    void SetSystem(Engine::ParticleSystem *system) { _system = system; }
    void LateUpdate() override;

private:
    float Jitter(); // -1 … 1

    Engine::ParticleSystem *_system = nullptr;
    bool _wasEmitting = false;
    float _burning = 0.0f; // seconds since the last Play
    std::uint32_t _state = 0x9e3779b9u;
};

} // namespace Zindar::Content::Art
