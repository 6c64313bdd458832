/*
 * Assembles the arena hazards from colliders, damage zones and driving components. The saw blade,
 * barrel and blast are prefabs whose stored function builds a fresh object tree for each copy,
 * while the flamethrower is built straight into the world. Each hazard that hurts does so through
 * a trigger on the hurtbox layer with the Environment source. Child pieces are made first and then
 * handed to the component on the root that runs the hazard.
 */
#include "content/HazardTemplates.h"

#include "combat/EnvironmentDotHurtbox.h"
#include "combat/EnvironmentForceHurtbox.h"
#include "combat/GenericHitbox.h"
#include "content/Layers.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "fx/AudioPlayer.h"
#include "skills/BarrelExplosion.h"
#include "skills/EnvironmentSawBlade.h"
#include "skills/ExplosiveBarrel.h"
#include "skills/Flamethrower.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace Zindar::Content {

using namespace Quorv::Zindar;

namespace {

// Sets both the velocity and the lifetime of the particles, so changing it alters how fast the
// flame looks but not how far it reaches.
constexpr float kFlameSpeed = 9.0f; // units per second a flame particle travels

void AddSound(Engine::GameObject &object) {
    object.AddComponent<Engine::AudioSource>()->SetSpatial(true);
    object.AddComponent<Audio::AudioPlayer>();
}

Engine::BoxCollider *Box(Engine::GameObject &object, glm::vec3 center, glm::vec3 size, bool trigger) {
    auto *box = object.AddComponent<Engine::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

} // namespace

std::unique_ptr<Engine::Prefab>
HazardTemplates::MakeSawBladePrefab(const std::string &name, int poolId,
                                    std::shared_ptr<const Tuning::EnvironmentSawBladeData> data,
                                    const ArenaLayout::SawBlade &site, int navigationArea) {
    // The capture copies the name, the site and the shared data pointer, even those passed by
    // reference, so copies can be built long after the caller's arguments are gone.
    return std::make_unique<Engine::Prefab>(name, [=](Engine::World &world, Engine::Transform *parent) {
        Engine::GameObject *root = world.CreateGameObject(name, parent);
        AddSound(*root);
        world.CreateGameObject("Slot", &root->GetTransform()); // the slot in the floor, a look only
        // Upright across the hazard's z: its up direction, the spin axis, is the hazard's z.
        Engine::GameObject *blade = world.CreateGameObject("Blade", &root->GetTransform());
        // The centre lies a radius and a little more below the floor, so the rim is hidden: with
        // radius 1 the centre is at -1.05 and the top of the disc at -0.05.
        blade->GetTransform().SetLocalPosition({0.0f, -site.radius - 0.05f, 0.0f});
        blade->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        // Blade and zone both start inactive, so a fresh copy shows no blade and has no live
        // damage zone.
        blade->SetActive(false);
        Engine::GameObject *zone = world.CreateGameObject("Zone", &root->GetTransform());
        zone->SetLayer(Layers::Hurtbox);
        // With the disc's centre raised to activeHeight, its top is one radius higher. For radius
        // 1 and activeHeight 0.2 that is 1.2, so the box is centred at 0.6 and spans 0 to 1.2. It
        // is a disc's diameter long in x and as wide as the slot in z.
        const float top = site.activeHeight + site.radius;
        Box(*zone, {0.0f, top * 0.5f, 0.0f}, {site.radius * 2.0f, top, ArenaLayout::kSlotHalfWidth * 2.0f}, true);
        zone->AddComponent<Game::EnvironmentDotHurtbox>()->SetDamageSource(Game::Damage::Source::Environment);
        zone->SetActive(false);
        auto *saw = root->AddComponent<Game::EnvironmentSawBlade>();
        saw->SetId(poolId);
        saw->SetData(data);
        saw->SetSawBlade(&blade->GetTransform());
        saw->SetHurtbox(zone->GetComponent<Game::EnvironmentDotHurtbox>());
        saw->SetActiveYPosition(site.activeHeight);
        saw->SetNavigationArea(navigationArea, kNavigationCost);
        return root;
    });
}

std::unique_ptr<Engine::Prefab>
HazardTemplates::MakeBarrelPrefab(const std::string &name, int poolId,
                                  std::shared_ptr<const Tuning::ExplosiveBarrelData> data,
                                  const Engine::Prefab *explosionPrefab) {
    // Here the capture holds explosionPrefab as a plain pointer, so that prefab must outlive this
    // one for as long as barrels are made.
    return std::make_unique<Engine::Prefab>(name, [=](Engine::World &world, Engine::Transform *parent) {
        Engine::GameObject *root = world.CreateGameObject(name, parent);
        // Raised by half the height so the box stands on the root's origin: 1.2 tall, it spans 0
        // to 1.2. The hit box and the solid share this centre and size, so shots and cars meet the
        // same shape.
        const glm::vec3 center(0.0f, kBarrelHeight * 0.5f, 0.0f);
        const glm::vec3 size(kBarrelRadius * 2.0f, kBarrelHeight, kBarrelRadius * 2.0f);
        // Damage zones without a body of their own meet only volumes that have
        // one, so the hit box rides on a kinematic body; the solid that stops
        // cars is a sibling, so the static arena layer keeps no body.
        Engine::GameObject *hit = world.CreateGameObject("Hitbox", &root->GetTransform());
        hit->SetLayer(Layers::Hitbox);
        Box(*hit, center, size, false);
        auto *kinematic = hit->AddComponent<Engine::Rigidbody>();
        kinematic->SetIsKinematic(true);
        kinematic->SetUseGravity(false);
        auto *hitbox = hit->AddComponent<Game::GenericHitbox>();
        Engine::GameObject *body = world.CreateGameObject("Body", &root->GetTransform());
        body->SetLayer(Layers::Arena);
        Box(*body, center, size, false);
        auto *barrel = root->AddComponent<Game::ExplosiveBarrel>();
        barrel->SetId(poolId);
        barrel->SetData(data);
        barrel->SetHitbox(hitbox);
        // The barrel refers to the blast component on the prefab's asset for this world, not to a
        // blast of its own. The lookup is on the asset's root, where MakeBarrelExplosionPrefab
        // puts that component.
        barrel->SetExplosion(explosionPrefab->Asset(world)->GetComponent<Game::BarrelExplosion>());
        return root;
    });
}

std::unique_ptr<Engine::Prefab>
HazardTemplates::MakeBarrelExplosionPrefab(const std::string &name, int poolId,
                                           std::shared_ptr<const Tuning::ExplosiveBarrelData> data) {
    return std::make_unique<Engine::Prefab>(name, [=](Engine::World &world, Engine::Transform *parent) {
        Engine::GameObject *root = world.CreateGameObject(name, parent);
        root->SetLayer(Layers::Hurtbox);
        auto *volume = root->AddComponent<Engine::SphereCollider>();
        volume->SetIsTrigger(true);
        // Read from the data as each copy is made. The sphere is centred on the root, so the blast
        // reaches equally far on every side of wherever the copy is placed.
        volume->SetRadius(data->ExplosionRadius());
        auto *zone = root->AddComponent<Game::EnvironmentForceHurtbox>();
        zone->SetDamageSource(Game::Damage::Source::Environment);
        // one kick at entry, as the cannon's blast gives; heavier cars fly less far
        zone->SetForceMode(Engine::ForceMode::Impulse);
        auto *blast = root->AddComponent<Game::BarrelExplosion>();
        blast->SetId(poolId);
        blast->SetForceHurtbox(zone);
        blast->SetData(data);
        return root;
    });
}

// Builds one flamethrower at its site, with no pool id or parent. The root carries the site's
// position and yaw, and the pieces below are placed in its local space with the flame along +z, so
// they turn with it; the particle velocity is the exception.
Engine::GameObject *HazardTemplates::BuildFlamethrower(Engine::World &world, const ArenaLayout::Flamethrower &site,
                                                       std::shared_ptr<const Tuning::FlamethrowerData> data,
                                                       int navigationArea) {
    Engine::World::ConstructionScope scope(world); // fields are filled before anything wakes
    Engine::GameObject *root = world.CreateGameObject("Flamethrower");
    root->GetTransform().SetPosition(site.position);
    root->GetTransform().SetEulerAngles({0.0f, site.yaw, 0.0f});
    AddSound(*root);
    const float half = ArenaLayout::kNozzleHalfSize;
    Engine::GameObject *nozzle = world.CreateGameObject("Nozzle", &root->GetTransform());
    nozzle->SetLayer(Layers::Arena);
    Box(*nozzle, {0.0f, ArenaLayout::kNozzleHeight * 0.5f, 0.0f},
        {half * 2.0f, ArenaLayout::kNozzleHeight, half * 2.0f}, false);

    Engine::GameObject *flame = world.CreateGameObject("Flame", &root->GetTransform());
    // On the nozzle's front face, a little above its middle, so the flame starts where the damage
    // zone starts.
    flame->GetTransform().SetLocalPosition({0.0f, ArenaLayout::kNozzleHeight * 0.6f, half});
    auto *particles = flame->AddComponent<Engine::ParticleSystem>(256);
    const float yaw = glm::radians(site.yaw);
    // The root's rotation does not reach a world-space velocity, so the yaw is turned into a
    // direction by hand: yaw 0 gives +z and yaw 90 gives +x, matching the zone.
    particles->SetStartVelocity(glm::vec3(std::sin(yaw), 0.0f, std::cos(yaw)) * kFlameSpeed); // world space
    // Particles live just long enough to cross the zone: a length of 4.5 at speed 9 gives 0.5
    // seconds, ending at the zone's far face.
    particles->SetStartLifetime(site.length / kFlameSpeed);

    Engine::GameObject *zone = world.CreateGameObject("Zone", &root->GetTransform());
    zone->SetLayer(Layers::Hurtbox);
    // Starts at the nozzle's front face, not at the root: with length 4 the centre is 2 beyond the
    // face and the box spans the 4 units before it.
    Box(*zone, {0.0f, site.height * 0.5f, half + site.length * 0.5f}, {site.width, site.height, site.length}, true);
    auto *hurtbox = zone->AddComponent<Game::EnvironmentDotHurtbox>();
    hurtbox->SetDamageSource(Game::Damage::Source::Environment);
    hurtbox->SetDamagePerSecond(site.damage);

    Engine::GameObject *glow = world.CreateGameObject("Light", &root->GetTransform());
    // Two fifths of the way along the flame, with a range that covers the rest: for length 5 the
    // light sits 2 from the nozzle's face and reaches 8, while the far end is only 3 away.
    glow->GetTransform().SetLocalPosition({0.0f, 1.5f, half + site.length * 0.4f});
    auto *light = glow->AddComponent<Engine::Light>();
    light->SetColor({1.0f, 0.5f, 0.15f});
    light->SetIntensity(6.0f);
    light->SetRange(site.length * 1.6f);

    auto *thrower = root->AddComponent<VFX::Flamethrower>();
    // The pointer can be moved because this runs once per call; the prefab functions above must
    // copy theirs, as they run again for each copy.
    thrower->SetData(std::move(data));
    thrower->SetFlameThrowerParticle(particles);
    // Takes the zone object itself, where the saw blade is given the zone's hurtbox component.
    thrower->SetHurtbox(zone);
    thrower->SetLight(light);
    thrower->SetNavigationArea(navigationArea, kNavigationCost);
    return root;
}

} // namespace Zindar::Content
