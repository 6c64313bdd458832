/*
 * Describes how a pawn, its rolling motor sphere and its movement arrow are assembled. Each method
 * returns a prefab holding a builder function, which creates the objects in the world it is given
 * and sets their pool identifier. The pawn refers to the motor through that prefab's asset, so the
 * motor prefab must exist first and stay alive. Layers decide what each volume can meet: the motor
 * touches the arena, the hit box meets shots and damage volumes, and the detector finds motors and
 * pickup bodies.
 */
#include "content/PawnTemplates.h"

#include "combat/DetectionCollider.h"
#include "combat/MovementIndicator.h"
#include "combat/Pawn.h"
#include "combat/PawnHitbox.h"
#include "combat/PhysicsBody.h"
#include "content/Layers.h"
#include "content/SkillTemplates.h"
#include "content/SkillTuning.h"
#include "content/TuningLoader.h"
#include "content/ui/PawnInfoLayout.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "skills/SkillManager.h"
#include "ui/PawnInfo.h"
#include "ui/PawnMinimapIcon.h"

#include <glm/vec3.hpp>

namespace Zindar::Content {

using namespace Quorv::Zindar;

const glm::vec4 PawnTemplates::kUserMinimapColor{0.1f, 1.0f, 0.75f, 1.0f};
const glm::vec4 PawnTemplates::kEnemyMinimapColor{1.0f, 0.12f, 0.08f, 1.0f};

namespace {

// Built on first use and kept until the program ends, so a pawn prefab can hold its address
// without owning it.
const Ui::PawnInfoLayout &FallbackLabels() {
    static const Ui::PawnInfoLayout labels(nullptr);
    return labels;
}

} // namespace

std::unique_ptr<Engine::Prefab> PawnTemplates::MakeMotorPrefab(const std::string &name, int poolId) {
    // The name and identifier are captured by value, because the builder can run after this method
    // has returned.
    return std::make_unique<Engine::Prefab>(name, [name, poolId](Engine::World &w, Engine::Transform *parent) {
        Engine::GameObject *root = w.CreateGameObject(name, parent);
        root->SetLayer(Layers::Motor);
        root->SetTag("Motor");
        root->AddComponent<Engine::SphereCollider>()->SetRadius(kMotorRadius);
        Engine::Rigidbody *body = root->AddComponent<Engine::Rigidbody>();
        body->SetMass(kMotorMass);
        body->SetDrag(0.5f);
        body->SetAngularDrag(2.0f);
        root->AddComponent<Game::PhysicsBody>()->SetId(poolId);
        return root;
    });
}

std::unique_ptr<Engine::Prefab> PawnTemplates::MakeMovementIndicatorPrefab(const std::string &name, int poolId) {
    return std::make_unique<Engine::Prefab>(name, [name, poolId](Engine::World &w, Engine::Transform *parent) {
        Engine::GameObject *root = w.CreateGameObject(name, parent);
        Engine::GameObject *mesh = w.CreateGameObject("Arrow", &root->GetTransform());
        mesh->GetTransform().SetLocalPosition({0.0f, 0.05f, 2.0f});
        // The arrow starts hidden. It is a child object, so hiding it leaves the indicator
        // component on the root active.
        mesh->SetActive(false);
        auto *indicator = root->AddComponent<Game::MovementIndicator>();
        indicator->SetId(poolId);
        indicator->SetMesh(mesh);
        return root;
    });
}

std::unique_ptr<Engine::Prefab>
PawnTemplates::MakePawnPrefab(const std::string &name, int poolId, const Engine::Prefab *motorPrefab,
                              std::uint32_t groundMask, std::shared_ptr<const Tuning::RamData> ramData,
                              const Engine::AudioClip *dropSkillClip, const Ui::PawnInfoLayout *labels) {
    // Both fallbacks are settled before the lambda is made, since it copies the pointers as they
    // are at that moment.
    if (!labels) labels = &FallbackLabels();
    if (!ramData) ramData = SkillTuning::LoadRamData(TuningLoader::ContentDirectory() + "/tuning/ram.json", nullptr);
    // The copied `ramData` shares ownership of its record, but `motorPrefab` and `labels` are
    // plain pointers and must outlive this prefab.
    return std::make_unique<Engine::Prefab>(name, [=](Engine::World &w, Engine::Transform *parent) {
        Engine::GameObject *root = w.CreateGameObject(name, parent);
        // moved by code every step; the body carries the solid hit box that
        // shots strike and lets the trigger volumes report
        root->SetLayer(Layers::Hitbox);
        root->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);

        Engine::GameObject *pivot = w.CreateGameObject("DriftPivot", &root->GetTransform());
        Engine::GameObject *hitboxObject = w.CreateGameObject("Hitbox", &root->GetTransform());
        hitboxObject->SetLayer(Layers::Hitbox);
        hitboxObject->SetTag("Hitbox");
        // This solid box sits on the Hitbox layer, which the collision matrix doesn't pair with
        // the arena; contact with walls and floor is the motor's part.
        hitboxObject->AddComponent<Engine::BoxCollider>();
        Game::PawnHitbox *hitbox = hitboxObject->AddComponent<Game::PawnHitbox>();
        Engine::GameObject *detector = w.CreateGameObject("Detector", &root->GetTransform());
        detector->SetLayer(Layers::Detector);
        auto *detectorVolume = detector->AddComponent<Engine::SphereCollider>();
        // A trigger reports what enters it without pushing it away, so the wide detection sphere
        // doesn't shove other cars.
        detectorVolume->SetIsTrigger(true);
        detectorVolume->SetRadius(kDetectionRadius);
        auto *detection = detector->AddComponent<Game::DetectionCollider>();
        Engine::GameObject *iconObject = w.CreateGameObject("MinimapIcon", &root->GetTransform());
        iconObject->SetLayer(Layers::Minimap);
        iconObject->GetTransform().SetLocalPosition({0.0f, kMinimapIconHeight, 0.0f});
        auto *icon = iconObject->AddComponent<UI::PawnMinimapIcon>();
        icon->SetColors(kUserMinimapColor, kEnemyMinimapColor);

        // Added before the labels, the hit box and the ram are set up, because each of them is
        // handed this pointer.
        Game::Pawn *pawn = root->AddComponent<Game::Pawn>();
        pawn->SetId(poolId);
        UI::PawnInfo *info =
            labels->Build(w, root->GetTransform(), pawn, iconObject, {0.0f, -kMinimapIconHeight, 0.0f});
        hitbox->SetPawn(pawn);
        Game::Pawn::Authored authored;
        authored.hitbox = hitbox;
        authored.detectionCollider = detection;
        // Points at the body on the motor prefab's asset, not at a sphere made for this pawn.
        // `motorPrefab` is used without a null test.
        authored.physicsBody = motorPrefab->Asset(w)->GetComponent<Game::PhysicsBody>();
        authored.driftPivot = &pivot->GetTransform();
        authored.pawnInfo = info;
        authored.minimapIcon = icon;
        authored.groundMask = groundMask;
        auto skills = std::make_unique<Game::SkillManager>();
        // The ram hangs under the drift pivot, so it turns with the pivot and not just with the
        // root.
        skills->SetAuthored(SkillTemplates::BuildRam(w, pivot->GetTransform(), pawn, ramData), dropSkillClip);
        pawn->SetAuthored(authored);
        // Ownership of the skill manager passes to the pawn here, so it must be fully set up
        // before this line.
        pawn->SetSkills(std::move(skills));
        return root;
    });
}

} // namespace Zindar::Content
