#pragma once

#include "combat/Car.h"
#include "fx/ParticleSystemPool.h"

#include <glm/vec3.hpp>

namespace Engine {
class GameObject;
class World;
} // namespace Engine
namespace Quorv::Zindar::VFX {
class ParticleSystemController;
}

namespace Zindar::Content {

// Where the templates' authored effect emitters stand and what they emit.
// They are game objects like any other and work headless too, where an
// emission is only counted.
class EffectEmitters {
public:
    using Kind = Quorv::Zindar::VFX::ParticleSystemPool::Type;

    static constexpr int kPickupBurst = 18;           // particles when a pickup is taken
    static constexpr float kPickupBurstHeight = 0.8f; // metres above the pickup
    static constexpr float kExhaustInterval = 0.12f;  // seconds between puffs
    static constexpr int kShieldMotes = 8;            // points of the bubble that shed motes
    static constexpr float kShieldMoteInterval = 0.1f;
    static constexpr int kShockwaveParticles = 40;

    // A burst of `kind` upward from the pickup on `root`, for the pickup to
    // emit when it is taken.
    static Quorv::Zindar::VFX::ParticleSystemController *AddPickupBurst(Engine::World &world, Engine::GameObject &root,
                                                                        Kind kind);
    // Motes shed all round the bubble while it stands, and the wave it sends
    // out when it goes up (the returned emitter, for the shield to call).
    static Quorv::Zindar::VFX::ParticleSystemController *
    AddShieldEffects(Engine::World &world, Engine::GameObject &root, float bubbleRadius, float bubbleHeight);
    // Exhaust puffs from the tailpipe of a car of hit box `size`, and the
    // car's own blast, set into `authored`.
    static void AddCarEffects(Engine::World &world, Engine::GameObject &root, glm::vec3 size,
                              Quorv::Zindar::Game::Car::Authored &authored);
};

} // namespace Zindar::Content
