#include "content/SkillTemplates.h"

#include "combat/DotHurtbox.h"
#include "combat/ForceHurtbox.h"
#include "content/EffectEmitters.h"
#include "content/Layers.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "fx/AudioPlayer.h"
#include "skills/Ram.h"
#include "skills/SawBlade.h"
#include "skills/Shield.h"

namespace Zindar::Content {

using namespace Quorv::Zindar;

namespace {

// The ram's zone: a slab just ahead of the bumper of a mid-sized car; on
// longer cars it starts inside their own box, which refuses it.
constexpr glm::vec3 kRamZoneOffset{0.0f, 0.6f, 2.0f};
constexpr glm::vec3 kRamZoneSize{1.6f, 1.0f, 1.2f};
// the shield bubble, as the art draws it round the pawn (metres)
constexpr float kBubbleRadius = 2.7f;
constexpr float kBubbleHeight = 0.9f;
// A spinning blade's reach: from just past the widest car's flank outwards,
// and along the front half of the car, tall enough for low and high cars.
constexpr glm::vec3 kBladeZoneSize{1.5f, 1.2f, 3.0f};

Engine::Transform *MakeBlade(Engine::World &world, Engine::Transform &root, const char *hingeName,
                             const char *bladeName, float side) {
    Engine::GameObject *hinge = world.CreateGameObject(hingeName, &root);
    hinge->GetTransform().SetLocalPosition(
        {side * SkillTemplates::kHingeOffset, -SkillTemplates::kBladeDrop, SkillTemplates::kBladeForward});
    hinge->SetActive(false); // shown only while the blades are in use
    Engine::GameObject *blade = world.CreateGameObject(bladeName, &hinge->GetTransform());
    blade->GetTransform().SetLocalPosition({side * SkillTemplates::kBladeReach, 0.0f, 0.0f});
    return &blade->GetTransform();
}

Engine::BoxCollider *MakeZoneVolume(Engine::GameObject &object, glm::vec3 center, glm::vec3 size) {
    auto *volume = object.AddComponent<Engine::BoxCollider>();
    volume->SetIsTrigger(true);
    volume->SetCenter(center);
    volume->SetSize(size);
    volume->SetEnabled(false); // the skill switches it on
    return volume;
}

} // namespace

std::unique_ptr<Engine::Prefab> SkillTemplates::MakeSawBladePrefab(const std::string &name, int poolId,
                                                                   std::shared_ptr<const Tuning::SawBladeData> data) {
    return std::make_unique<Engine::Prefab>(
        name, [name, poolId, data](Engine::World &world, Engine::Transform *parent) {
            Engine::GameObject *root = world.CreateGameObject(name, parent);
            root->SetLayer(Layers::Hurtbox);
            Engine::Transform *left = MakeBlade(world, root->GetTransform(), "LeftHinge", "LeftBlade", -1.0f);
            Engine::Transform *right = MakeBlade(world, root->GetTransform(), "RightHinge", "RightBlade", 1.0f);
            // Where the blades stand when fully out: the zone is live only then.
            const float bladeX = kHingeOffset + kBladeReach;
            MakeZoneVolume(*root, {-bladeX, -kBladeDrop, kBladeForward}, kBladeZoneSize);
            MakeZoneVolume(*root, {bladeX, -kBladeDrop, kBladeForward}, kBladeZoneSize);
            auto *zone = root->AddComponent<Game::DotHurtbox>();
            zone->SetDamageSource(Game::Damage::Source::SawBlade);
            root->AddComponent<Engine::AudioSource>()->SetSpatial(true);
            root->AddComponent<Audio::AudioPlayer>();
            auto *saw = root->AddComponent<Skills::SawBlade>();
            saw->SetId(poolId);
            saw->SetData(data);
            saw->SetBlades(left, right);
            return root;
        });
}

std::unique_ptr<Engine::Prefab> SkillTemplates::MakeShieldPrefab(const std::string &name, int poolId,
                                                                 const Tuning::ShieldData &data) {
    return std::make_unique<Engine::Prefab>(
        name, [name, poolId, data](Engine::World &world, Engine::Transform *parent) {
            Engine::GameObject *root = world.CreateGameObject(name, parent);
            auto *shield = root->AddComponent<Skills::Shield>();
            shield->SetId(poolId);
            shield->SetData(data);
            shield->SetRaiseEffect(EffectEmitters::AddShieldEffects(world, *root, kBubbleRadius, kBubbleHeight));
            return root;
        });
}

Skills::Ram *SkillTemplates::BuildRam(Engine::World &world, Engine::Transform &parent, Game::Pawn *owner,
                                      std::shared_ptr<const Tuning::RamData> data) {
    Engine::GameObject *ramObject = world.CreateGameObject("Ram", &parent);
    ramObject->GetTransform().SetLocalPosition(kRamZoneOffset);
    Engine::GameObject *zoneObject = world.CreateGameObject("RamHurtbox", &ramObject->GetTransform());
    zoneObject->SetLayer(Layers::Hurtbox);
    MakeZoneVolume(*zoneObject, glm::vec3(0.0f), kRamZoneSize);
    auto *zone = zoneObject->AddComponent<Game::ForceHurtbox>();
    zone->SetDamageSource(Game::Damage::Source::Ram);
    // The knock-back is a one-off kick at the moment of entry.
    zone->SetForceMode(Engine::ForceMode::Impulse);
    zone->SetOwner(owner);

    ramObject->AddComponent<Engine::AudioSource>()->SetSpatial(true);
    ramObject->AddComponent<Audio::AudioPlayer>();
    auto *ram = ramObject->AddComponent<Skills::Ram>();
    ram->SetData(std::move(data));
    ram->SetRamHurtbox(zone);
    return ram;
}

} // namespace Zindar::Content
