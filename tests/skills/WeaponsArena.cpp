/*
 * Brings up a running match in the test arena for weapon and pickup scenarios, and supplies the
 * helpers that place pawns, hand them pickups and count instances. The constructor loads the
 * layout, sets up physics, makes the templates, registers the scenes, creates the managers and
 * then ticks until play begins. A Template value is at once the index into _prefabs, the index
 * into the pool items and the id given to the template's builder, so the three must stay in step.
 */
#include "skills/WeaponsArena.h"

#include "bots/Bot.h"
#include "combat/PawnHitbox.h"
#include "combat/PhysicsBody.h"
#include "content/ArenaBuilder.h"
#include "content/CarTemplates.h"
#include "content/Layers.h"
#include "content/PawnTemplates.h"
#include "content/PickupTemplates.h"
#include "content/SkillTemplates.h"
#include "content/TuningLoader.h"
#include "content/WeaponTemplates.h"
#include "content/WeaponTuning.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "match/LevelController.h"
#include "match/PlayArea.h"
#include "match/Player.h"
#include "pooling/PoolManager.h"
#include "skills/Pickupable.h"

#include <stdexcept>

namespace Zindar::Testing {

namespace {
// The weapons are tested with tuning of their own, so a retune of the
// game's content never moves what these scenarios expect.
std::string Tuned(const char *file) { return std::string(ZINDAR_TEST_FIXTURES) + "/tuning/" + file; }
} // namespace

WeaponsArena::WeaponsArena(const Options &options)
    : _gameMode({1.0f}, Quorv::GamedevKit::TimeAndDuration::Duration(600.0f), options.pickupableSpawnInterval,
                options.players, 5.0f, 10, {100, 50, 25}) {
    Engine::Log::SetQuiet(true);
    _layout = Content::ArenaLayout::Load(Content::TuningLoader::ContentDirectory() + "/arenas/test_arena.json");
    // The physics world is built on the member world and declared after it, so it is also
    // destroyed before it.
    _physics = std::make_unique<Engine::PhysicsWorld>(world);
    Content::Layers::ApplyCollisionMatrix(*_physics);
    MakeTemplates();

    world.Scenes().Register("MainMenu", [](Engine::World &, Engine::Scene &) {});
    // Runs when the arena scene is loaded, not here, and reads the layout and fills the navigation
    // mesh through the captured pointer. The mesh is built and made active before the level's
    // controller exists.
    world.Scenes().Register("Arena", [this](Engine::World &world, Engine::Scene &) {
        Engine::NavMeshGeometry geometry;
        _layout.FillNavigation(geometry);
        _navMesh.Build(geometry, Engine::NavMeshBuildSettings{});
        Engine::Navigation::SetActive(&_navMesh);
        Content::ArenaBuilder::BuildGeometry(world, _layout);
        Engine::GameObject *level = world.CreateGameObject("Level");
        auto *controller = level->AddComponent<Game::LevelController>();
        controller->SetPlayArea(level->AddComponent<Game::PlayArea>());
    });

    std::vector<Pooling::PoolObject *> items;
    // Keeps the order of _prefabs, which is what makes items[kCar] the car and items[kPawn] the
    // pawn, and the static casts below valid. An empty slot would be dereferenced here, so a new
    // Template value needs its prefab in MakeTemplates.
    for (const auto &prefab : _prefabs) items.push_back(prefab->Asset(world)->GetComponent<Pooling::PoolObject>());
    _carLibrary = Tuning::CarLibrary({static_cast<Game::Car *>(items[kCar])});
    {
        // Both managers receive their items and authored values while this scope is open; the
        // first frames run only after it has closed.
        Engine::World::ConstructionScope scope(world);
        world.CreateGameObject("PoolManager")->AddComponent<Managers::PoolManager>()->SetPoolItems(items);
        _manager = world.CreateGameObject("GameManager")->AddComponent<Managers::GameManager>();
        Managers::GameManager::Authored authored;
        authored.makeBot = &Players::Bot::Make;
        authored.botNamesText = "Ada\nBo\nCy\nDee";
        authored.botData = &_botData;
        authored.carLibrary = &_carLibrary;
        authored.gameModeData = &_gameMode;
        authored.pawn = static_cast<Game::Pawn *>(items[kPawn]);
        authored.arenaLayer = Content::Layers::Mask(Content::Layers::Arena);
        authored.hitboxLayer = Content::Layers::Mask(Content::Layers::Hitbox);
        _manager->SetAuthored(authored);
        // A fixed answer keeps the user's name independent of what is stored on the machine.
        _manager->Seams().savedNickname = [] { return std::string("Tester"); };
    }
    world.RunFrames(2);
    _manager->GetPlayer(0)->SetCar(_carLibrary.Cars()[0]);
    _manager->LoadGameScene();
    // Ten frames at most, leaving as soon as play begins. If it does not, the throw below ends the
    // setup, so no test goes on to use pawns that were never spawned.
    for (int i = 0; i < 10 && _manager->CurrentState() != Managers::GameManager::State::Game; ++i)
        world.Tick(Engine::World::kHeadlessFrameTime);
    if (_manager->CurrentState() != Managers::GameManager::State::Game)
        throw std::runtime_error("the match did not start in the test arena");
    // The bots' pawns wait in a corner, out of every test's way, until a test places them.
    for (int id = 1; id < _manager->PlayerCount(); ++id) {
        if (auto *bot = dynamic_cast<Players::Bot *>(_manager->GetPlayer(id))) bot->SetThinking(false);
        // The ids are spread along z, 4 apart: id 1 stands at z = 21 and id 2 at z = 17. Id 0 is
        // the user's and stays where the match spawned it.
        PlacePawn(id, {25.0f, 0.3f, 25.0f - 4.0f * static_cast<float>(id)});
    }
}

// The active mesh is a global pointer to a member of this object, so it must not outlive the
// arena. It is cleared only while it is still this one, which leaves a mesh set by someone else
// alone.
WeaponsArena::~WeaponsArena() {
    if (Engine::Navigation::Active() == &_navMesh) Engine::Navigation::SetActive(nullptr);
}

// The order matters: a template that refers to another gets that one's plain pointer when it is
// made, so the motor precedes the pawn, the explosion the cannon ball, the ball the cannon, and
// the pickups their spawners.
void WeaponsArena::MakeTemplates() {
    using Content::PickupTemplates;
    using Content::WeaponTemplates;
    _cannonData = Content::WeaponTuning::LoadCannonData(Tuned("cannon.json"), nullptr);
    _machineGunData = Content::WeaponTuning::LoadMachineGunData(Tuned("machine_gun.json"), nullptr);
    const auto skillPickup = Content::WeaponTuning::LoadPickupableData(Tuned("skill_pickup.json"), nullptr);

    _prefabs.resize(kTemplateCount);
    // Gives null for a slot not filled yet. The pointers stay valid afterwards because the prefabs
    // are owned by the slots, which are not reassigned later.
    auto at = [this](Template id) { return _prefabs[static_cast<std::size_t>(id)].get(); };
    _prefabs[kMotor] = Content::PawnTemplates::MakeMotorPrefab("Motor", kMotor);
    _prefabs[kPawn] = Content::PawnTemplates::MakePawnPrefab("Pawn", kPawn, at(kMotor),
                                                             Content::Layers::Mask(Content::Layers::Arena));
    // Filled by LoadCarData, so the load has to be a statement of its own before MakePrefab reads
    // the type.
    Game::Car::Type type;
    const Tuning::CarData sedan = Content::CarTemplates::LoadCarData(Tuned("cars/sedan.json"), {}, type);
    _prefabs[kCar] = Content::CarTemplates::MakePrefab("Sedan", kCar, sedan, type);
    // The explosion and the cannon share one record, the one CannonRecord returns, so a test can
    // compute its expectations from the numbers the weapon uses.
    _prefabs[kExplosion] = WeaponTemplates::MakeExplosionPrefab("Explosion", kExplosion, _cannonData);
    _prefabs[kCannonBall] = WeaponTemplates::MakeCannonBallPrefab("CannonBall", kCannonBall, at(kExplosion));
    _prefabs[kBullet] = WeaponTemplates::MakeBulletPrefab("Bullet", kBullet);
    _prefabs[kCannon] = WeaponTemplates::MakeCannonPrefab("Cannon", kCannon, _cannonData, at(kCannonBall));
    _prefabs[kMachineGun] =
        WeaponTemplates::MakeMachineGunPrefab("MachineGun", kMachineGun, _machineGunData, at(kBullet));
    // The shield takes the defaults of ShieldData; only its pickup is tuned from a file.
    _prefabs[kShield] = Content::SkillTemplates::MakeShieldPrefab("Shield", kShield, Tuning::ShieldData());
    _prefabs[kPickupBody] = PickupTemplates::MakeBodyPrefab("PickupBody", kPickupBody);
    _prefabs[kArmor] = PickupTemplates::MakeArmorPrefab(
        "Armor", kArmor, Content::WeaponTuning::LoadArmorData(Tuned("armor.json"), nullptr), at(kPickupBody));
    _prefabs[kRepairKit] = PickupTemplates::MakeRepairKitPrefab(
        "RepairKit", kRepairKit, Content::WeaponTuning::LoadRepairKitData(Tuned("repair_kit.json"), nullptr),
        at(kPickupBody));
    _prefabs[kShieldPickup] = PickupTemplates::MakeShieldPickupPrefab(
        "ShieldPickup", kShieldPickup, Content::WeaponTuning::LoadPickupableData(Tuned("shield_pickup.json"), nullptr),
        at(kPickupBody), at(kShield));
    _prefabs[kCannonPickup] = PickupTemplates::MakeSkillPickupPrefab("CannonPickup", kCannonPickup, skillPickup,
                                                                     at(kPickupBody), at(kCannon));
    _prefabs[kMachineGunPickup] = PickupTemplates::MakeSkillPickupPrefab(
        "MachineGunPickup", kMachineGunPickup, skillPickup, at(kPickupBody), at(kMachineGun),
        PickupTemplates::Burst::machinegunPickup); // as the game authors it
    _prefabs[kSpawner] = PickupTemplates::MakeSpawnerPrefab("Spawner", kSpawner, {at(kArmor), at(kRepairKit)});
    _prefabs[kSkillSpawner] = PickupTemplates::MakeSpawnerPrefab("SkillSpawner", kSkillSpawner, {at(kCannonPickup)});
    _prefabs[kEmptySpawner] = PickupTemplates::MakeSpawnerPrefab("EmptySpawner", kEmptySpawner, {});
}

// The old pawn goes back to the pool first, and the pool may hand the same instance out again, so
// references from before the call should be replaced by the returned one. The car is set before
// the spawn, and is the library's first whatever the player had. The pawn is made vulnerable at
// once, so that a test can damage it without waiting.
Game::Pawn &WeaponsArena::PlacePawn(int id, glm::vec3 position, float yawDegrees) {
    Players::Player &player = *_manager->GetPlayer(id);
    if (player.CurrentPawn()) player.CurrentPawn()->Despawn();
    player.SetCar(_carLibrary.Cars()[0]);
    player.Spawn(id, TemplateOf<Game::Pawn>(kPawn), position, glm::vec3(0.0f, yawDegrees, 0.0f));
    player.CurrentPawn()->SetVulnerability(true);
    return *player.CurrentPawn();
}

// The body's origin lies one motor radius above the point the pawn stands on, hence the offset:
// for y = 0 the body is put at kMotorRadius. Both velocities are cleared, or the pawn would go on
// moving from its new place. The two frames let the rest of the pawn catch up; without a body
// nothing moves and no time passes.
void WeaponsArena::MoveTo(Game::Pawn &pawn, glm::vec3 position) {
    Game::PhysicsBody *body = pawn.GetMovement().GetPhysicsBody();
    if (!body) return;
    body->GetTransform()->SetPosition(position + glm::vec3(0.0f, Content::PawnTemplates::kMotorRadius, 0.0f));
    body->Body()->SetVelocity(glm::vec3(0.0f));
    body->Body()->SetAngularVelocity(glm::vec3(0.0f));
    Frames(2);
}

// The pickup may already be taken when the two frames are over, so the result can point to an
// instance that is no longer in play. GiveSkill relies on this, reading the pawn's skill slot
// straight after the call.
Pickupables::Pickupable *WeaponsArena::DropPickupOn(Game::Pawn &pawn, Template kind) {
    Pickupables::Pickupable *pickup = Spawn<Pickupables::Pickupable>(kind, pawn.GetTransform()->Position());
    Frames(2);
    return pickup;
}

// Changes this instance only; the template, and so other pawns spawned from it, keep the trigger.
void WeaponsArena::MakeHitboxSolid(Game::Pawn &pawn) {
    pawn.Hitbox()->Collider()->SetIsTrigger(false);
    pawn.GetGameObject()->SetLayer(Content::Layers::Hitbox);
}

// Needs a participant who has a pawn at the moment, as neither pointer is checked.
Game::Pawn &WeaponsArena::PawnOf(int id) const { return *_manager->GetPlayer(id)->CurrentPawn(); }

// An object counts only if it came from this template's prefab and also carries its id. The search
// goes through the world anew on each call, so the number is that of the current frame.
int WeaponsArena::Active(Template id) const {
    const Engine::Prefab *prefab = _prefabs[static_cast<std::size_t>(id)].get();
    std::vector<Pooling::PoolObject *> objects;
    world.FindObjectsOfType<Pooling::PoolObject>(objects);
    int count = 0;
    for (Pooling::PoolObject *object : objects)
        if (object->GetGameObject()->SourcePrefab() == prefab && object->Id() == id) ++count;
    return count;
}

} // namespace Zindar::Testing
