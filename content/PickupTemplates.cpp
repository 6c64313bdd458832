/*
 * Assembles pickups, the bodies that carry them and their spawners as prefabs, each wrapping a
 * lambda that builds the node once it is given a world and a parent. The pickup builders share
 * MakePickup and add only what their own kind hands out. Templates find each other through
 * Prefab::Asset inside the lambda: a spawner asks for its pickups, a pickup for its body. The
 * lambdas copy the prefab pointers, not the prefabs, so every prefab passed in must outlive the
 * builders that refer to it.
 */
#include "content/PickupTemplates.h"

#include "combat/PhysicsBody.h"
#include "content/EffectEmitters.h"
#include "content/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "skills/Armor.h"
#include "skills/PickupableSkill.h"
#include "skills/PickupableSpawner.h"
#include "skills/PickupableWithSkill.h"
#include "skills/RepairKit.h"
#include "skills/Shield.h"
#include "skills/ShieldPickup.h"

namespace Zindar::Content {

using namespace Quorv::Zindar;

namespace {

// The root every pickup kind shares: its trigger volume and the carrier template.
template <typename Kind>
Kind *MakePickup(Engine::World &world, Engine::GameObject &root, int poolId,
                 std::shared_ptr<const Tuning::PickupableData> data, const Engine::Prefab *bodyPrefab,
                 PickupTemplates::Burst burst) {
    root.SetLayer(Layers::Pickup);
    // With a radius of 2.5 against the carrier's 0.4, the volume reaches 2.1 beyond the body's
    // surface while the two share a centre.
    auto *volume = root.AddComponent<Engine::SphereCollider>();
    volume->SetIsTrigger(true);
    volume->SetRadius(PickupTemplates::kTriggerRadius);
    Kind *pickup = root.AddComponent<Kind>();
    pickup->SetId(poolId);
    // Typed records such as ArmorData have been converted to the base PickupableData by now, so
    // Kind::SetData receives the base type. The move empties only this call's copy; the lambda
    // keeps its own for the next build.
    pickup->SetData(std::move(data));
    // The lookup goes to the root of the body template, so bodyPrefab must be one whose root
    // carries a PhysicsBody, as MakeBodyPrefab's does.
    pickup->SetPhysicsBodyTemplate(bodyPrefab->Asset(world)->GetComponent<Game::PhysicsBody>());
    pickup->SetPickupEffect(EffectEmitters::AddPickupBurst(world, root, burst));
    return pickup;
}

} // namespace

std::unique_ptr<Engine::Prefab> PickupTemplates::MakeBodyPrefab(const std::string &name, int poolId) {
    return std::make_unique<Engine::Prefab>(name, [=](Engine::World &world, Engine::Transform *parent) {
        Engine::GameObject *root = world.CreateGameObject(name, parent);
        // The body has a layer of its own, apart from the Layers::Pickup of the trigger volume.
        root->SetLayer(Layers::PickupBody);
        root->SetTag("Pickupable");
        root->AddComponent<Engine::SphereCollider>()->SetRadius(kBodyRadius);
        Engine::Rigidbody *body = root->AddComponent<Engine::Rigidbody>();
        body->SetMass(kBodyMass);
        // Linear and angular damping take speed and spin off a moving body, so it does not roll on
        // undiminished.
        body->SetDrag(0.5f);
        body->SetAngularDrag(1.0f);
        root->AddComponent<Game::PhysicsBody>()->SetId(poolId);
        return root;
    });
}

std::unique_ptr<Engine::Prefab> PickupTemplates::MakeArmorPrefab(const std::string &name, int poolId,
                                                                 std::shared_ptr<const Tuning::ArmorData> data,
                                                                 const Engine::Prefab *bodyPrefab) {
    return std::make_unique<Engine::Prefab>(name, [=](Engine::World &world, Engine::Transform *parent) {
        Engine::GameObject *root = world.CreateGameObject(name, parent);
        // MakePickup has already attached everything armor needs, so the returned component is not
        // used.
        MakePickup<Pickupables::Armor>(world, *root, poolId, data, bodyPrefab, Burst::armorPickup);
        return root;
    });
}

std::unique_ptr<Engine::Prefab> PickupTemplates::MakeRepairKitPrefab(const std::string &name, int poolId,
                                                                     std::shared_ptr<const Tuning::RepairKitData> data,
                                                                     const Engine::Prefab *bodyPrefab) {
    return std::make_unique<Engine::Prefab>(name, [=](Engine::World &world, Engine::Transform *parent) {
        Engine::GameObject *root = world.CreateGameObject(name, parent);
        MakePickup<Pickupables::RepairKit>(world, *root, poolId, data, bodyPrefab, Burst::repairPickup);
        return root;
    });
}

std::unique_ptr<Engine::Prefab>
PickupTemplates::MakeShieldPickupPrefab(const std::string &name, int poolId,
                                        std::shared_ptr<const Tuning::PickupableData> data,
                                        const Engine::Prefab *bodyPrefab, const Engine::Prefab *shieldPrefab) {
    return std::make_unique<Engine::Prefab>(name, [=](Engine::World &world, Engine::Transform *parent) {
        Engine::GameObject *root = world.CreateGameObject(name, parent);
        // Two Shield types meet here: Pickupables::Shield is the thing lying in the arena,
        // Skills::Shield the bubble on the root of shieldPrefab.
        auto *pickup = MakePickup<Pickupables::Shield>(world, *root, poolId, data, bodyPrefab, Burst::itemPickup);
        pickup->SetAttachment(shieldPrefab->Asset(world)->GetComponent<Skills::Shield>());
        return root;
    });
}

std::unique_ptr<Engine::Prefab> PickupTemplates::MakeSkillPickupPrefab(
    const std::string &name, int poolId, std::shared_ptr<const Tuning::PickupableData> data,
    const Engine::Prefab *bodyPrefab, const Engine::Prefab *skillPrefab, Burst burst) {
    return std::make_unique<Engine::Prefab>(name, [=](Engine::World &world, Engine::Transform *parent) {
        Engine::GameObject *root = world.CreateGameObject(name, parent);
        auto *pickup = MakePickup<Pickupables::PickupableWithSkill>(world, *root, poolId, data, bodyPrefab, burst);
        // Looked up by the base type, so one pickup class serves every skill; skillPrefab needs a
        // PickupableSkill on its root.
        pickup->SetSkill(skillPrefab->Asset(world)->GetComponent<Skills::PickupableSkill>());
        return root;
    });
}

std::unique_ptr<Engine::Prefab> PickupTemplates::MakeSpawnerPrefab(const std::string &name, int poolId,
                                                                   std::vector<const Engine::Prefab *> pickupPrefabs) {
    return std::make_unique<Engine::Prefab>(name, [=](Engine::World &world, Engine::Transform *parent) {
        Engine::GameObject *root = world.CreateGameObject(name, parent);
        std::vector<Pickupables::Pickupable *> pickups;
        // The list may mix kinds, as each is fetched as a plain Pickupable. Order and duplicates
        // are kept, so a prefab listed twice fills two of the spawner's entries. Entries are
        // dereferenced unchecked and must not be null.
        for (const Engine::Prefab *prefab : pickupPrefabs)
            pickups.push_back(prefab->Asset(world)->GetComponent<Pickupables::Pickupable>());
        auto *spawner = root->AddComponent<Game::PickupableSpawner>();
        spawner->SetId(poolId);
        spawner->SetPickupables(std::move(pickups));
        return root;
    });
}

} // namespace Zindar::Content
