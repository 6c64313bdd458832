#pragma once

#include "combat/Pawn.h"
#include "content/ArenaLayout.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "skills/SawBladeData.h"
#include "skills/ShieldData.h"
#include "support/FixtureContent.h"

#include <memory>
#include <vector>

namespace Quorv::Zindar::Pickupables {
class Pickupable;
}
namespace Quorv::Zindar::Pooling {
class PoolObject;
}
namespace Quorv::Zindar::Skills {
class SawBlade;
class Shield;
} // namespace Quorv::Zindar::Skills

namespace SkillTests {

using namespace Quorv::Zindar;

// The small test arena with the game's physics layers and the templates a
// pawn needs beside the saw blades, their pickup and the shield, all from
// the content's own builders. No match runs: a test places the pawns and
// hands out the skills itself.
class SkillArena {
public:
    enum Template : int { kPawn, kMotor, kCar, kSawBlade, kShield, kPickupBody, kSawBladePickup, kTemplateCount };

    struct Options {
        std::shared_ptr<const Tuning::SawBladeData> sawBlade; // default: content/tuning/saw_blade.json
        Tuning::ShieldData shield;
    };

    SkillArena() : SkillArena(Options{}) {}
    explicit SkillArena(const Options &options);

    Zindar::Testing::FixtureContent fixtureContent; // first: read before anything loads
    Engine::World world;

    // A pawn with the sedan, settled on the floor, facing `yawDegrees` (0: +z).
    Game::Pawn &SpawnPawn(int playerId, glm::vec3 position, float yawDegrees = 0.0f);
    // The saw blades as a skill pickup hands them over: in the pawn's slot,
    // owned by it, mounted on its car, past their first frame.
    Skills::SawBlade &GiveSawBlade(Game::Pawn &pawn);
    // A shield on the pawn as the shield pickup gives it.
    Skills::Shield &GiveShield(Game::Pawn &pawn);
    // Lays a saw-blade pickup where the pawn stands and lets it drive into it.
    Pickupables::Pickupable &DropSawBladePickupOn(Game::Pawn &pawn);

    bool InPool(const Pooling::PoolObject &object) const;
    void Frames(int count) { world.RunFrames(count); }
    void Simulate(float seconds) { world.RunSeconds(seconds); }
    // Runs frames until `done` answers true, at most `seconds`; answers whether it did.
    template <typename Done> bool RunUntil(Done done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) return true;
            world.RunFrames(1);
        }
        return done();
    }

private:
    template <typename T> T *TemplateOf(Template id) const {
        return _prefabs[static_cast<std::size_t>(id)]->Asset(const_cast<Engine::World &>(world))->GetComponent<T>();
    }

    std::unique_ptr<Engine::PhysicsWorld> _physics;
    Zindar::Content::ArenaLayout _layout;
    std::vector<std::unique_ptr<Engine::Prefab>> _prefabs;
};

} // namespace SkillTests
