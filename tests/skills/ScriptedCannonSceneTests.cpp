/*
 * Plays one scripted duel among ten roster-spawned pawns: one fires cannons at another until it
 * dies, then the match brings the victim back. The helper arms the shooter by spawning a pickup
 * and stepping frames, so the weapon arrives in the skill slot through a collision. The death
 * position has to be read before the shooting, since the last check compares it with the respawn
 * point.
 */
#include "engine/core/Prefab.h"
#include "skills/Cannon.h"
#include "skills/Pickupable.h"
#include "skills/SkillManager.h"
#include "support/ArenaTestContext.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using namespace Zindar::Testing;
using PlayerState = Quorv::Zindar::Players::Player::State;

namespace {

// Lays a cannon pickup under the pawn; its body drives into the pickup's volume.
Quorv::Zindar::Skills::Cannon *GiveCannon(ArenaTestContext &arena, Quorv::Zindar::Game::Pawn &pawn) {
    const Engine::Prefab *prefab = arena.game->PrefabNamed("CannonPickup");
    auto *pickupTemplate = prefab->Asset(arena.world)->GetComponent<Quorv::Zindar::Pickupables::Pickupable>();
    pickupTemplate->Spawn<Quorv::Zindar::Pickupables::Pickupable>(pawn.GetTransform()->Position(),
                                                                  glm::quat(1, 0, 0, 0));
    // The pickup is taken by contact, so frames must run before the slot is read. An empty slot or
    // a different skill makes the cast null, which the caller asserts on.
    arena.Frames(3);
    return dynamic_cast<Quorv::Zindar::Skills::Cannon *>(pawn.SkillManager().CurrentSkill());
}

} // namespace

TEST(ScriptedScene, TenPawnsOneCannonsAnotherToDeathAndTheVictimComesBackElsewhere) {
    ArenaTestContext::Options options;
    options.players = 10;
    options.arena = "arena.json";
    ArenaTestContext arena(options);
    for (int id = 0; id < 10; ++id) ASSERT_NE(arena.Participant(id).CurrentPawn(), nullptr) << "spawned by the roster";

    Quorv::Zindar::Game::Pawn &shooter = arena.PlacePawn(1, {-20.0f, 0.3f, -25.0f}, 0.0f);
    // Same x and 8 units further along z, from -25 to -17, so the shooter needs no aiming.
    Quorv::Zindar::Game::Pawn &victim = arena.PlacePawn(2, {-20.0f, 0.3f, -17.0f}, 0.0f);
    arena.Simulate(0.3f);
    const glm::vec3 deathPlace = victim.GetTransform()->Position();

    int shots = 0;
    // The bound is 1800 frames, 30 seconds at 60 a second; a victim that survives them fails the
    // assertion below instead of hanging the test.
    for (int frame = 0; frame < 60 * 30 && arena.Participant(2).CurrentState() == PlayerState::Alive; ++frame) {
        auto *cannon = dynamic_cast<Quorv::Zindar::Skills::Cannon *>(shooter.SkillManager().CurrentSkill());
        if (!cannon) cannon = GiveCannon(arena, shooter); // a used-up cannon goes; pick up another
        ASSERT_NE(cannon, nullptr);
        if (cannon->Cooldown() <= 0.0f) {
            cannon->Use();
            ++shots;
        }
        arena.Frames(1);
    }
    ASSERT_EQ(arena.Participant(2).CurrentState(), PlayerState::Dead) << "after " << shots << " shots";
    EXPECT_GT(shots, 1);
    EXPECT_EQ(arena.Participant(1).KillCount(), 1) << "the killer's kill is credited";
    EXPECT_GT(arena.Participant(1).DamageDealt(), 99.0f) << "and the damage it dealt";
    EXPECT_TRUE(arena.Participant(1).HasCrown());

    arena.Simulate(arena.game->GameMode().RespawnDuration() + 0.1f);
    ASSERT_EQ(arena.Participant(2).CurrentState(), PlayerState::Alive);
    const glm::vec3 newPlace = arena.PawnOf(2).GetTransform()->Position();
    // Height is left out, so a drop or a hop on the old spot can't count as a new place.
    EXPECT_GT(glm::distance(glm::vec2(newPlace.x, newPlace.z), glm::vec2(deathPlace.x, deathPlace.z)), 1.0f)
        << "the victim respawns at a new point";
}
