#pragma once

#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "fx/ParticleSystemPool.h"

#include <glm/vec4.hpp>

#include <array>
#include <cstddef>

namespace Engine {
class GameObject;
}

namespace Zindar::Content::Art {

// How each effect kind is drawn: its shared system's lifetime, gravity, drag
// and spread, its renderer's colours and sizes over a life, and the extra
// systems that go off with it (a blast's flames, sparks and smoke). Looks
// only: the game emits into the shared systems the same with or without
// them, and every spread is drawn from the systems' own random streams.
class ParticleLooks {
public:
    using Kind = Quorv::Zindar::VFX::ParticleSystemPool::Type;
    using Blend = Engine::ParticleRenderer::BlendMode;

    struct Look {
        Blend blend = Blend::Additive;
        std::size_t capacity = 128; // live particles at most; a full ring drops its oldest
        float lifetime = 1.0f;      // seconds, when the variation leaves it
        float gravity = 0.0f;       // times the world's; below 0 rises
        float drag = 0.0f;          // per second
        float size = 0.3f;          // metres across at birth
        float endSize = 1.0f;       // times size at death
        float stretch = 0.0f;       // seconds of motion a streak spans
        float fadeIn = 0.0f;        // share of a life
        float eyePull = 0.0f;       // share of its half size drawn nearer the eye; keeps big puffs out of the floor
        glm::vec4 tint{1.0f};       // rgb above 1 glows
        glm::vec4 endTint{1.0f, 1.0f, 1.0f, 0.0f};
        Engine::ParticleVariation variation{};
    };
    // A system of its own, child of the kind's, that emits with it.
    struct Part {
        const char *name = nullptr; // none: an unused slot
        const Look *look = nullptr;
        int perEmission = 0;
        int perParticle = 0;
        float inheritVelocity = 0.0f;
    };
    static constexpr std::size_t kMaxParts = 3;
    struct KindLook {
        Kind kind;
        Look look;
        std::array<Part, kMaxParts> parts{};
    };

    // The look of a kind; none for a kind without one.
    static const KindLook *Find(Kind kind);
    // Sets the shared system on `system` to its kind's look, adds its
    // renderer and its parts as children. False, with a log line, for a kind
    // without a look or an object without a particle system.
    static bool Dress(Engine::GameObject &system, Kind kind);
};

} // namespace Zindar::Content::Art
