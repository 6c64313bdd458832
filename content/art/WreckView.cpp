/*
 * Mirrors the live particles of an emitter with a fixed set of mesh objects, which Build makes
 * hidden and LateUpdate places, shows or hides each frame. Slot i takes particle i, and the pose
 * is worked out from the particle's position and remaining life alone, so nothing about a wreck is
 * stored in its slot. One clock shared by the wrecks times the smoke, which Puff emits into a
 * system of the view's own.
 */
#include "content/art/WreckView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Zindar::Content::Art {

namespace {

// 0 … 1 from a few numbers, the same each time: wrecks keep their pose
// while the slots shift under them.
float Hash(float a, float b) {
    const float mix = std::sin(a * 12.9898f + b * 78.233f) * 43758.547f;
    // Taking off the floor keeps the result at 0 or above for negative values too: -2.25 gives
    // 0.75.
    return mix - std::floor(mix);
}

} // namespace

void WreckView::Build(Engine::World &world, const Engine::ParticleSystem *emitter, Engine::Mesh *wreck,
                      Engine::Material *charred) {
    _emitter = emitter;
    Engine::Transform *parent = GetTransform();
    for (Engine::GameObject *&slot : _slots) {
        slot = world.CreateGameObject("WreckBody", parent);
        slot->AddComponent<Engine::MeshRenderer>(wreck, charred);
        slot->SetActive(false);
    }
    Engine::GameObject *smokeObject = world.CreateGameObject("WreckSmoke", parent);
    _smoke = smokeObject->AddComponent<Engine::ParticleSystem>(160);
    _smoke->SetStartLifetime(2.6f);
    _smoke->SetStartColor({0.16f, 0.15f, 0.14f, 0.55f});
    auto *look = smokeObject->AddComponent<Engine::ParticleRenderer>();
    look->SetSystem(_smoke);
    look->SetBlend(Engine::ParticleRenderer::BlendMode::Alpha);
    look->SetSize(1.8f);
}

void WreckView::LateUpdate() {
    // Until Build has run, the slots are null as well, so this return guards them too.
    if (!_emitter) return;
    const std::size_t live = std::min(_emitter->ParticleCount(), static_cast<std::size_t>(kSlots));
    _puffClock += Engine::Time::DeltaTime();
    const bool puff = _puffClock >= kPuffSeconds;
    // Restarting from zero drops any excess, so a long frame gives one puff and no backlog.
    if (puff) _puffClock = 0.0f;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        Engine::GameObject *slot = _slots[i];
        if (i >= live) {
            if (slot->ActiveSelf()) slot->SetActive(false);
            continue;
        }
        const Engine::ParticleSystem::Particle &p = _emitter->GetParticle(i);
        const float left = p.lifetime - p.age;
        // With 0.75 s left of the 1.5, half of the depth is reached: 0.6 m.
        const float sink = left < kSinkSeconds ? (1.0f - left / kSinkSeconds) * kSinkDepth : 0.0f;
        const float yaw = Hash(p.position.x, p.position.z) * 360.0f;
        // Swapping the arguments gives a roll unrelated to the yaw, between -5 and 5 degrees.
        const float roll = (Hash(p.position.z, p.position.x) - 0.5f) * 10.0f;
        slot->GetTransform().SetPositionAndRotation(p.position - glm::vec3(0.0f, sink, 0.0f),
                                                    glm::quat(glm::radians(glm::vec3(0.0f, yaw, roll))));
        if (!slot->ActiveSelf()) slot->SetActive(true);
        if (puff && sink <= 0.0f) Puff(p.position);
    }
}

void WreckView::Puff(glm::vec3 at) {
    if (!_smoke) return;
    ++_puffs;
    // The second argument of Hash picks a separate value for each use, so one puff number yields
    // five.
    const auto n = static_cast<float>(_puffs);
    Engine::EmitParams params;
    params.position = at + glm::vec3(Hash(n, 1.0f) - 0.5f, 0.9f, Hash(n, 2.0f) - 0.5f);
    params.velocity = {(Hash(n, 3.0f) - 0.5f) * 0.6f, 1.3f, (Hash(n, 4.0f) - 0.5f) * 0.6f};
    params.rotation = Hash(n, 5.0f) * 360.0f;
    params.overridePosition = params.overrideVelocity = params.overrideRotation = true;
    _smoke->Emit(params, 1);
}

} // namespace Zindar::Content::Art
