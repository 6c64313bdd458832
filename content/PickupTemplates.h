#pragma once

#include "fx/ParticleSystemPool.h"
#include "skills/ArmorData.h"
#include "skills/PickupableData.h"
#include "skills/RepairKitData.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Prefab;
}

namespace Zindar::Content {

// Templates of the pickups, of the body that carries each of them, and of
// the pickup spawners. Each builder takes the templates its object spawns.
class PickupTemplates {
public:
    using Burst = Quorv::Zindar::VFX::ParticleSystemPool::Type; // the effect of a pickup being taken
    static constexpr float kBodyRadius = 0.4f;
    static constexpr float kBodyMass = 1.0f;
    // How close a car's body must come to take a pickup; bots do not steer
    // for pickups, so one lying near their line is taken in passing.
    static constexpr float kTriggerRadius = 2.5f;

    // The carrier: a dynamic sphere on the pickup layer tagged "Pickupable",
    // rolling on the arena.
    static std::unique_ptr<Engine::Prefab> MakeBodyPrefab(const std::string &name, int poolId);

    // Every pickup is a trigger sphere on the pickup layer that follows its
    // carrier, spawned from `bodyPrefab`.
    static std::unique_ptr<Engine::Prefab> MakeArmorPrefab(const std::string &name, int poolId,
                                                           std::shared_ptr<const Quorv::Zindar::Tuning::ArmorData> data,
                                                           const Engine::Prefab *bodyPrefab);
    static std::unique_ptr<Engine::Prefab>
    MakeRepairKitPrefab(const std::string &name, int poolId,
                        std::shared_ptr<const Quorv::Zindar::Tuning::RepairKitData> data,
                        const Engine::Prefab *bodyPrefab);
    // `shieldPrefab`: the Skills::Shield bubble it hands out.
    static std::unique_ptr<Engine::Prefab>
    MakeShieldPickupPrefab(const std::string &name, int poolId,
                           std::shared_ptr<const Quorv::Zindar::Tuning::PickupableData> data,
                           const Engine::Prefab *bodyPrefab, const Engine::Prefab *shieldPrefab);
    // `skillPrefab`: a pickup skill (cannon, machine gun, saw blades).
    static std::unique_ptr<Engine::Prefab> MakeSkillPickupPrefab(
        const std::string &name, int poolId, std::shared_ptr<const Quorv::Zindar::Tuning::PickupableData> data,
        const Engine::Prefab *bodyPrefab, const Engine::Prefab *skillPrefab, Burst burst = Burst::itemPickup);

    // A spawner choosing uniformly among `pickupPrefabs` (pickup templates).
    static std::unique_ptr<Engine::Prefab> MakeSpawnerPrefab(const std::string &name, int poolId,
                                                             std::vector<const Engine::Prefab *> pickupPrefabs);
};

} // namespace Zindar::Content
