/*
 * Checks a shield's damage reduction, its lifetime and its bond to the pawn, each in an arena
 * without a match. Shields are handed out directly by the arena, and a shield's end is seen by its
 * return to the pool. Time moves only when a test steps frames, so every helper that steps some
 * uses up part of a running lifetime.
 */
#include "combat/Car.h"
#include "combat/Damage.h"
#include "engine/core/Transform.h"
#include "skills/Shield.h"
#include "skills/SkillArena.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <vector>

using namespace Quorv::Zindar;
using SkillTests::SkillArena;

namespace {

// Health lost to one hit of `value`, applied at the pawn's next physics steps.
float Loss(SkillArena &arena, Game::Pawn &pawn, float value) {
    const float before = pawn.GetHealth().CurrentHealth();
    pawn.GetHealth().AddDamage(Game::Damage(1, Game::Damage::Source::Cannon, value));
    arena.Frames(3);
    return before - pawn.GetHealth().CurrentHealth();
}

} // namespace

TEST(Shield, ReducesDamageByItsOwnFractionUntilItExpires) {
    struct Case {
        float reduction;
        float expectedLoss; // of a hit of 10
    };
    // The expected loss is 10 * (1 - reduction): 0.2 leaves 8 and 0.5 leaves 5.
    const std::vector<Case> cases = {
        {0.2f, 8.0f}, // the authored default
        {0.5f, 5.0f},
        {0.0f, 10.0f}, // a shield that only looks the part
    };
    for (const Case &c : cases) {
        SkillArena::Options options;
        options.shield = Tuning::ShieldData(1.0f, c.reduction);
        SkillArena arena(options);
        Game::Pawn &pawn = arena.SpawnPawn(1, {0.0f, 0.3f, 0.0f});
        Skills::Shield &shield = arena.GiveShield(pawn);
        EXPECT_FALSE(pawn.GetHealth().CanPickupShield());
        EXPECT_NEAR(Loss(arena, pawn, 10.0f), c.expectedLoss, 1e-4f) << "reduction " << c.reduction;

        // Loss has already used 3 frames, 0.05 s at 60 a second, so this step reaches about 0.85 s
        // of the 1 s lifetime and the next one about 1.05 s.
        arena.Simulate(0.8f);
        EXPECT_FALSE(arena.InPool(shield)) << "still within its second";
        arena.Simulate(0.2f);
        EXPECT_TRUE(arena.InPool(shield)) << "expired after Duration";
        EXPECT_TRUE(pawn.GetHealth().CanPickupShield());
        EXPECT_NEAR(Loss(arena, pawn, 10.0f), 10.0f, 1e-4f) << "unprotected again";
    }
}

TEST(Shield, FollowsItsPawnUntilItsTargetIsCleared) {
    SkillArena arena;
    Game::Pawn &pawn = arena.SpawnPawn(0, {0.0f, 0.3f, -10.0f});
    Skills::Shield &shield = arena.GiveShield(pawn);
    pawn.GetMovement().SetInput({0.0f, 1.0f});
    arena.Simulate(1.0f);
    EXPECT_LT(glm::distance(shield.GetTransform()->Position(), pawn.GetTransform()->Position()), 1e-4f);
    EXPECT_GT(pawn.GetTransform()->Position().z, -8.0f) << "it did drive";

    // Only the shield's target is cleared. The pawn keeps its input and drives on, which opens the
    // gap measured at the end.
    shield.SetTargetTransform(nullptr);
    const glm::vec3 left = shield.GetTransform()->Position();
    arena.Simulate(0.5f);
    EXPECT_EQ(shield.GetTransform()->Position(), left) << "stays where it was";
    EXPECT_GT(glm::distance(left, pawn.GetTransform()->Position()), 1.0f);
}

TEST(Shield, GoesBackWithItsPawnAndItsLifetimeEndsThere) {
    SkillArena::Options options;
    options.shield = Tuning::ShieldData(0.5f, 0.2f);
    SkillArena arena(options);
    Game::Pawn &pawn = arena.SpawnPawn(0, {0.0f, 0.3f, 0.0f});
    Skills::Shield &shield = arena.GiveShield(pawn);
    pawn.Despawn();
    // No frame runs after the despawn, so the shield has to go back within that call and not at a
    // later update.
    EXPECT_TRUE(arena.InPool(shield));

    Game::Pawn &next = arena.SpawnPawn(0, {5.0f, 0.3f, 0.0f});
    Skills::Shield &again = arena.GiveShield(next);
    ASSERT_EQ(&again, &shield) << "the pool hands the same bubble out";
    // Spawning the second pawn took 15 frames, 0.25 s, so the first life would now stand at 0.55 s
    // of its 0.5 s. The second stands at 0.3 s and ends during the next step, which takes it to
    // 0.6 s.
    arena.Simulate(0.3f); // past the first life's end, had it kept running
    EXPECT_FALSE(arena.InPool(again)) << "a fresh lifetime from the new spawn";
    arena.Simulate(0.3f);
    EXPECT_TRUE(arena.InPool(again));
}
