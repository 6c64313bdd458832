/*
 * Rebuilds the renderer's point lights from nothing for one frame. Lit scene lights go in first,
 * then young particles from the pools whose type has a row in kFlashes, each dimmed by its age. A
 * particle is checked against the lights already in the renderer, so whichever is added first
 * keeps the spot.
 */
#include "app/EffectLights.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "fx/ParticleSystemManager.h"

#include <glm/geometric.hpp>

#include <array>

namespace Zindar::App {

using Type = Quorv::Zindar::VFX::ParticleSystemPool::Type;

namespace {

struct Flash {
    Type type;
    glm::vec3 color;
    float intensity;
    float range;    // metres
    float duration; // seconds of a particle's life that it lights
};

constexpr std::array<Flash, 4> kFlashes{{
    {Type::Explosion, {1.0f, 0.55f, 0.2f}, 6.0f, 14.0f, 0.35f},
    {Type::CarExplosion, {1.0f, 0.45f, 0.15f}, 9.0f, 18.0f, 0.5f},
    {Type::MuzzleFlash, {1.0f, 0.8f, 0.4f}, 3.0f, 6.0f, 0.08f},
    {Type::Fire, {1.0f, 0.5f, 0.18f}, 2.5f, 8.0f, 0.6f}, // a burning flame lights the floor round it
}};

} // namespace

void EffectLights::Gather(Engine::Renderer &renderer) {
    renderer.ClearPointLights();
    // lights standing in the arena (a burning flame) first: they last, a flash passes
    for (const Engine::Light *light : Engine::Light::LitLights())
        renderer.AddPointLight({light->GetTransform()->Position(), light->Color(), light->Intensity(), light->Range()});
    const auto *manager = Quorv::Zindar::Managers::ParticleSystemManager::Instance();
    // Without a manager the scene lights added above still stand.
    if (!manager) return;
    for (const auto &pool : manager->listAllParticle) {
        if (!pool.system) continue;
        for (const Flash &flash : kFlashes) {
            if (flash.type != pool.type) continue;
            const Engine::ParticleSystem &system = *pool.system;
            for (std::size_t i = 0; i < system.ParticleCount(); ++i) {
                const Engine::ParticleSystem::Particle &p = system.GetParticle(i);
                // Dropping particles at or past the duration also keeps the strength below above
                // zero.
                if (p.age >= flash.duration) continue;
                // Fades in a straight line: a CarExplosion particle aged 0.25 s of its 0.5 s gives
                // 9 * (1 - 0.5) = 4.5.
                const float strength = flash.intensity * (1.0f - p.age / flash.duration);
                bool merged = false;
                // The scan covers scene lights as well as earlier flashes, so a particle less than
                // 4 m from a standing flame's light adds none of its own.
                for (int l = 0; l < renderer.PointLightCount() && !merged; ++l) {
                    const Engine::PointLight &light = renderer.GetPointLight(l);
                    merged = glm::distance(light.position, p.position) < kMergeDistance;
                }
                if (merged) continue; // one light a blast is plenty
                renderer.AddPointLight({p.position + glm::vec3(0.0f, 0.5f, 0.0f), flash.color, strength, flash.range});
            }
        }
    }
}

} // namespace Zindar::App
