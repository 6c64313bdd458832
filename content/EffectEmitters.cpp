/*
 * Hangs particle emitters on a root object. Child nodes carry the place and direction of each
 * emission, while the controllers sit on the root and point at those nodes. Motes and exhaust run
 * on a fixed interval and need no caller; the pickup burst, shield wave and car blast are manual,
 * so their controllers are handed back, as a return value or through `authored`, for the owner to
 * trigger.
 */
#include "content/EffectEmitters.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "fx/ParticleSystemController.h"

#include <glm/trigonometric.hpp>

#include <cmath>
#include <vector>

namespace Zindar::Content {

using namespace Quorv::Zindar;
using Condition = VFX::ParticleSystemController::emitCondition;

namespace {

// Position and angles are local to the root, so the emission point moves and turns with it.
Engine::Transform *Location(Engine::World &world, Engine::GameObject &root, const char *name, glm::vec3 at,
                            glm::vec3 eulerDegrees) {
    Engine::GameObject *node = world.CreateGameObject(name, &root.GetTransform());
    node->GetTransform().SetLocalPosition(at);
    node->GetTransform().SetLocalEulerAngles(eulerDegrees);
    return &node->GetTransform();
}

} // namespace

VFX::ParticleSystemController *EffectEmitters::AddPickupBurst(Engine::World &world, Engine::GameObject &root,
                                                              Kind kind) {
    // pitched up: the burst leaves the pickup skyward
    Engine::Transform *up =
        Location(world, root, "PickupBurst", {0.0f, kPickupBurstHeight, 0.0f}, {-90.0f, 0.0f, 0.0f});
    auto *burst = root.AddComponent<VFX::ParticleSystemController>();
    burst->SetParticleType(kind);
    burst->SetEmitLocations({up});
    burst->SetEmitCondition(Condition::manual);
    burst->SetForce(1.5f);
    burst->SetAmmount(kPickupBurst);
    return burst;
}

VFX::ParticleSystemController *EffectEmitters::AddShieldEffects(Engine::World &world, Engine::GameObject &root,
                                                                float bubbleRadius, float bubbleHeight) {
    // half the points low round the bubble, half higher up, each facing out
    std::vector<Engine::Transform *> rim;
    for (int i = 0; i < kShieldMotes; ++i) {
        // Odd points are the high ones, so low and high alternate round the circle.
        const bool high = i % 2 == 1;
        const float yaw = 360.0f * static_cast<float>(i) / static_cast<float>(kShieldMotes);
        const float pitch = high ? -50.0f : -15.0f;
        // A negative pitch tilts the node upward, so the sign is flipped to get the elevation for
        // the position. Point 1 of 8 has yaw 45 and pitch -50: `out` is about (0.45, 0.77, 0.45),
        // a unit vector along the node's own facing. Position and angles must change together, or
        // the motes no longer leave straight outward.
        const float radians = glm::radians(-pitch);
        const float yawRadians = glm::radians(yaw);
        const glm::vec3 out(std::sin(yawRadians) * std::cos(radians), std::sin(radians),
                            std::cos(yawRadians) * std::cos(radians));
        rim.push_back(Location(world, root, "ShieldMote", glm::vec3(0.0f, bubbleHeight, 0.0f) + out * bubbleRadius,
                               {pitch, yaw, 0.0f}));
    }
    auto *motes = root.AddComponent<VFX::ParticleSystemController>();
    motes->SetParticleType(Kind::forcefield);
    motes->SetEmitLocations(std::move(rim));
    motes->SetEmitCondition(Condition::fixedInterval);
    motes->SetInterval(kShieldMoteInterval);
    motes->SetForce(0.6f);

    Engine::Transform *centre = Location(world, root, "ShieldWave", {0.0f, 0.4f, 0.0f}, glm::vec3(0.0f));
    auto *wave = root.AddComponent<VFX::ParticleSystemController>();
    wave->SetParticleType(Kind::shockwave);
    wave->SetEmitLocations({centre});
    wave->SetEmitCondition(Condition::manual);
    // No push from the emitter itself, unlike the motes' 0.6.
    wave->SetForce(0.0f);
    wave->SetAmmount(kShockwaveParticles);
    return wave;
}

void EffectEmitters::AddCarEffects(Engine::World &world, Engine::GameObject &root, glm::vec3 size,
                                   Game::Car::Authored &authored) {
    // the tailpipe: low at the back, off to one side, blowing backwards
    Engine::Transform *pipe =
        Location(world, root, "Exhaust", {size.x * 0.3f, 0.35f, -size.z * 0.5f - 0.1f}, {0.0f, 180.0f, 0.0f});
    auto *exhaust = root.AddComponent<VFX::ParticleSystemController>();
    exhaust->SetParticleType(Kind::ExhaustSmoke);
    exhaust->SetEmitLocations({pipe});
    exhaust->SetEmitCondition(Condition::fixedInterval);
    exhaust->SetInterval(kExhaustInterval);
    exhaust->SetForce(1.2f);

    Engine::Transform *heart = Location(world, root, "Blast", {0.0f, size.y * 0.5f + 0.2f, 0.0f}, {-90.0f, 0.0f, 0.0f});
    auto *blast = root.AddComponent<VFX::ParticleSystemController>();
    blast->SetParticleType(Kind::CarExplosion);
    blast->SetEmitLocations({heart});
    blast->SetEmitCondition(Condition::manual);
    blast->SetForce(1.0f);
    // Only the blast is handed over; the exhaust keeps its own time.
    authored.explosion = blast;
}

} // namespace Zindar::Content
