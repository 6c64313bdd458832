/*
 * Builds a physics world with the test arena's geometry, fills a table of prefabs indexed by
 * template id, and registers them all with a pool manager. The spawning methods look a template up
 * in that table and spawn from it; the give methods then bind the skill to the pawn by hand, while
 * the drop method leaves that to the collision. Construction runs in dependency order: a prefab
 * that refers to others is made after them, and the pool manager comes last because it needs the
 * whole table.
 */
#include "skills/SkillArena.h"

#include "combat/Car.h"
#include "content/ArenaBuilder.h"
#include "content/CarTemplates.h"
#include "content/Layers.h"
#include "content/PawnTemplates.h"
#include "content/PickupTemplates.h"
#include "content/SkillTemplates.h"
#include "content/SkillTuning.h"
#include "content/TuningLoader.h"
#include "content/WeaponTuning.h"
#include "engine/core/Log.h"
#include "pooling/PoolManager.h"
#include "skills/Pickupable.h"
#include "skills/SawBlade.h"
#include "skills/Shield.h"
#include "skills/SkillManager.h"

namespace SkillTests {

namespace {
// The weapons are tested with tuning of their own, so a retune of the
// game's content never moves what these scenarios expect.
std::string Tuned(const char *file) { return std::string(ZINDAR_TEST_FIXTURES) + "/tuning/" + file; }
} // namespace

SkillArena::SkillArena(const Options &options) {
    using namespace Zindar::Content;
    Engine::Log::SetQuiet(true);
    _physics = std::make_unique<Engine::PhysicsWorld>(world);
    Layers::ApplyCollisionMatrix(*_physics);
    _layout = ArenaLayout::Load(TuningLoader::ContentDirectory() + "/arenas/test_arena.json");
    ArenaBuilder::BuildGeometry(world, _layout);

    const auto sawBlade =
        options.sawBlade ? options.sawBlade : SkillTuning::LoadSawBladeData(Tuned("saw_blade.json"), nullptr);
    // Sized up front so that slots can be filled out of enum order: the motor goes in before the
    // pawn, although its id is higher, because the pawn's prefab takes it.
    _prefabs.resize(kTemplateCount);
    // Reads the slot as it is at the call, so an id that hasn't been filled yet gives null.
    auto at = [this](Template id) { return _prefabs[static_cast<std::size_t>(id)].get(); };
    _prefabs[kMotor] = PawnTemplates::MakeMotorPrefab("Motor", kMotor);
    _prefabs[kPawn] = PawnTemplates::MakePawnPrefab("Pawn", kPawn, at(kMotor), Layers::Mask(Layers::Arena));
    // Passed to LoadCarData to be filled in, so MakePrefab can use it only after the load.
    Game::Car::Type type;
    const Tuning::CarData sedan = CarTemplates::LoadCarData(Tuned("cars/sedan.json"), {}, type);
    _prefabs[kCar] = CarTemplates::MakePrefab("Sedan", kCar, sedan, type);
    _prefabs[kSawBlade] = SkillTemplates::MakeSawBladePrefab("SawBlade", kSawBlade, sawBlade);
    _prefabs[kShield] = SkillTemplates::MakeShieldPrefab("Shield", kShield, options.shield);
    _prefabs[kPickupBody] = PickupTemplates::MakeBodyPrefab("PickupBody", kPickupBody);
    _prefabs[kSawBladePickup] = PickupTemplates::MakeSkillPickupPrefab(
        "SawBladePickup", kSawBladePickup, WeaponTuning::LoadPickupableData(Tuned("skill_pickup.json"), nullptr),
        at(kPickupBody), at(kSawBlade));

    std::vector<Pooling::PoolObject *> items;
    // Each slot is dereferenced here, so a new id before kTemplateCount needs its prefab made
    // above.
    for (const auto &prefab : _prefabs) items.push_back(prefab->Asset(world)->GetComponent<Pooling::PoolObject>());
    Engine::World::ConstructionScope scope(world);
    world.CreateGameObject("PoolManager")->AddComponent<Managers::PoolManager>()->SetPoolItems(items);
}

// Sets by hand the player id, the car and the vulnerability before the first frame. The settling
// costs 15 frames, 0.25 s, which a test must count if another lifetime is already running.
Game::Pawn &SkillArena::SpawnPawn(int playerId, glm::vec3 position, float yawDegrees) {
    auto *pawn = TemplateOf<Game::Pawn>(kPawn)->Spawn<Game::Pawn>(position, glm::vec3(0.0f, yawDegrees, 0.0f));
    pawn->SetPlayerId(playerId);
    pawn->SetCar(TemplateOf<Game::Car>(kCar)->Spawn<Game::Car>(nullptr, true));
    pawn->SetVulnerability(true);
    Frames(15); // settles on the floor
    return *pawn;
}

// The pawn needs its car beforehand, as the blades are mounted on it.
Skills::SawBlade &SkillArena::GiveSawBlade(Game::Pawn &pawn) {
    auto *saw = TemplateOf<Skills::SawBlade>(kSawBlade)->Spawn<Skills::SawBlade>(nullptr);
    pawn.SkillManager().PickupSkill(saw);
    saw->SetOwner(&pawn);
    pawn.GetCar()->Attach(*saw->GetTransform());
    Frames(1);
    return *saw;
}

// Runs no frame, unlike GiveSawBlade, so a caller can time the shield's life from the return.
Skills::Shield &SkillArena::GiveShield(Game::Pawn &pawn) {
    auto *shield = TemplateOf<Skills::Shield>(kShield)->Spawn<Skills::Shield>(nullptr);
    shield->SetTargetTransform(pawn.GetTransform());
    pawn.GetHealth().PickupShield(shield);
    return *shield;
}

// Returns the pickup whether or not the pawn took it; the caller has to look at the slot or the
// pool.
Pickupables::Pickupable &SkillArena::DropSawBladePickupOn(Game::Pawn &pawn) {
    auto *pickup =
        TemplateOf<Pickupables::Pickupable>(kSawBladePickup)
            ->Spawn<Pickupables::Pickupable>(pawn.GetTransform()->Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Frames(3);
    return *pickup;
}

// Being switched off isn't enough, as the object must also wait in the queue for its id. An id
// without a pool answers false.
bool SkillArena::InPool(const Pooling::PoolObject &object) const {
    const Pooling::Pool *pool = Managers::PoolManager::Instance()->GetPool(object.Id());
    return !object.GetGameObject()->ActiveSelf() && pool && pool->Queue().Contains(object.GetGameObject());
}

} // namespace SkillTests
