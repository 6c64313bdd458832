#pragma once

#include "bots/BotData.h"
#include "combat/Car.h"
#include "combat/CarLibrary.h"
#include "combat/Pawn.h"
#include "content/ArenaLayout.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "match/GameManager.h"
#include "match/GameModeData.h"
#include "skills/CannonData.h"
#include "skills/MachineGunData.h"
#include "skills/Skill.h"
#include "skills/SkillManager.h"
#include "support/FixtureContent.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorv::Zindar::Pickupables {
class Pickupable;
}

namespace Zindar::Testing {

using namespace Quorv::Zindar;

// The game in the small test arena with the templates of the weapons and
// pickups beside those of the pawn: the content's own builders and tuning
// files, the physics layers of the game, a match running. Bots do not
// think and their pawns start parked in a corner, so a test's pawns stay
// where it puts them.
class WeaponsArena {
public:
    enum Template : int {
        kPawn,
        kMotor,
        kCar,
        kExplosion,
        kCannonBall,
        kBullet,
        kCannon,
        kMachineGun,
        kShield,
        kPickupBody,
        kArmor,
        kRepairKit,
        kShieldPickup,
        kCannonPickup,
        kMachineGunPickup,
        kSpawner,      // armor or repair kit
        kSkillSpawner, // cannons
        kEmptySpawner, // a list left empty
        kTemplateCount
    };

    struct Options {
        int players = 3;
        float pickupableSpawnInterval = 15.0f;
    };

    WeaponsArena() : WeaponsArena(Options{}) {}
    explicit WeaponsArena(const Options &options);
    ~WeaponsArena();

    Zindar::Testing::FixtureContent fixtureContent; // first: read before anything loads
    Engine::World world;

    Managers::GameManager &Manager() const { return *_manager; }
    template <typename T> T *TemplateOf(Template id) const {
        return _prefabs[static_cast<std::size_t>(id)]->Asset(const_cast<Engine::World &>(world))->GetComponent<T>();
    }
    template <typename T> T *Spawn(Template id, glm::vec3 position) const {
        return TemplateOf<T>(id)->template Spawn<T>(position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    const Tuning::CannonData &CannonRecord() const { return *_cannonData; }
    const Tuning::MachineGunData &MachineGunRecord() const { return *_machineGunData; }

    // Takes the participant's pawn back and spawns a fresh one at `position`
    // facing `yawDegrees` (0 looks along +z).
    Game::Pawn &PlacePawn(int id, glm::vec3 position, float yawDegrees = 0.0f);
    Game::Pawn &PawnOf(int id) const;
    // Lets the physics settle a freshly placed pawn on the floor.
    void Settle() { Frames(10); }
    // Teleports the pawn's body, at rest, so the pawn stands at `position`.
    void MoveTo(Game::Pawn &pawn, glm::vec3 position);
    // Lays a pickup of `kind` where the pawn stands and lets it drive into
    // it; answers the pickup.
    Pickupables::Pickupable *DropPickupOn(Game::Pawn &pawn, Template kind);
    // A skill pickup of `kind` taken by the pawn; answers the skill in its slot.
    template <typename T> T *GiveSkill(Game::Pawn &pawn, Template kind) {
        DropPickupOn(pawn, kind);
        return dynamic_cast<T *>(pawn.SkillManager().CurrentSkill());
    }
    // Projectiles stop only at solid volumes; the pawn template's hit box is
    // a trigger, so the tests that shoot at cars make it solid the way its
    // body must carry it (solid box, the body on the hitbox layer). Such a
    // pawn must not be placed again: a collider switched from trigger to
    // solid at run time does not survive a return to the pool.
    static void MakeHitboxSolid(Game::Pawn &pawn);

    void Frames(int count) { world.RunFrames(count); }
    void Simulate(float seconds) { world.RunSeconds(seconds); }
    int Active(Template id) const; // instances of a template in play

private:
    void MakeTemplates();

    Engine::NavMesh _navMesh;
    std::unique_ptr<Engine::PhysicsWorld> _physics;
    Content::ArenaLayout _layout;
    Tuning::GameModeData _gameMode;
    Tuning::BotData _botData;
    Tuning::CarLibrary _carLibrary;
    std::shared_ptr<const Tuning::CannonData> _cannonData;
    std::shared_ptr<const Tuning::MachineGunData> _machineGunData;
    std::vector<std::unique_ptr<Engine::Prefab>> _prefabs;
    Managers::GameManager *_manager = nullptr;
};

} // namespace Zindar::Testing
