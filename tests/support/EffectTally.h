#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "fx/ParticleSystemManager.h"

#include <array>
#include <cstddef>
#include <vector>

namespace Zindar::Testing {

// The particle manager of an arena, one shared system per effect kind, in a
// world that has none, so a test can count what the game emits.
class EffectTally {
public:
    using Kind = Quorv::Zindar::VFX::ParticleSystemPool::Type;
    static constexpr int kKinds = static_cast<int>(Kind::BigSaw) + 1;

    explicit EffectTally(Engine::World &world, std::size_t capacity = 256) {
        Engine::GameObject *effects = world.CreateGameObject("Effects");
        manager = effects->AddComponent<Quorv::Zindar::Managers::ParticleSystemManager>();
        std::vector<Quorv::Zindar::VFX::ParticleSystemPool> table;
        for (int k = 0; k < kKinds; ++k) {
            Engine::GameObject *o = world.CreateGameObject("Particles", &effects->GetTransform());
            _systems[static_cast<std::size_t>(k)] = o->AddComponent<Engine::ParticleSystem>(capacity);
            table.push_back({static_cast<Kind>(k), _systems[static_cast<std::size_t>(k)]});
        }
        manager->SetParticles(std::move(table));
    }

    const Engine::ParticleSystem &System(Kind kind) const { return *_systems[static_cast<std::size_t>(kind)]; }
    std::size_t Emitted(Kind kind) const { return System(kind).TotalEmitted(); }
    // The newest live particle of a kind.
    const Engine::ParticleSystem::Particle &Newest(Kind kind) const {
        return System(kind).GetParticle(System(kind).ParticleCount() - 1);
    }

    Quorv::Zindar::Managers::ParticleSystemManager *manager = nullptr;

private:
    std::array<Engine::ParticleSystem *, kKinds> _systems{};
};

} // namespace Zindar::Testing
