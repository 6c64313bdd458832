/*
 * Checks the cannon from pickup to blast in a simulated arena: how shots use up ammunition and
 * cooldown, how a ball ends without a hit, and what a hit does to both cars. Each test places its
 * pawns, lets them settle and hands over the cannon by way of the pickup before it fires. After
 * that it alternates between stepping the arena and reading pool counts, health and positions,
 * since the results of a shot show up only as frames pass.
 */
#include "combat/PhysicsBody.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "match/Player.h"
#include "skills/Cannon.h"
#include "skills/CannonBall.h"
#include "skills/Explosion.h"
#include "skills/Pickupable.h"
#include "skills/SkillManager.h"
#include "skills/WeaponsArena.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Zindar::Testing;
using Skills::Cannon;

namespace {

// Shooter and target on the open floor of the test arena, both facing +z,
// the target ahead: shots reach it from behind (the full-damage zone).
constexpr glm::vec3 kShooterPlace{-20.0f, 0.3f, -25.0f};
// 8 units ahead of the shooter on z (-25 to -17), with the same x, so a straight shot along +z
// meets it.
constexpr glm::vec3 kTargetPlace{-20.0f, 0.3f, -17.0f};

} // namespace

TEST(Cannon, EachShotSpendsABallAndStartsTheCooldownUntilTheLastUsesItUp) {
    WeaponsArena arena;
    Game::Pawn &pawn = arena.PlacePawn(0, kShooterPlace);
    arena.Settle();
    Cannon *cannon = arena.GiveSkill<Cannon>(pawn, WeaponsArena::kCannonPickup);
    ASSERT_NE(cannon, nullptr) << "driving through the pickup fills the slot";
    // Fetched while the cannon is still held, because the last shot empties the slot and the
    // pickup is checked after that.
    Pickupables::Pickupable *pickup = cannon->GetPickupable();
    std::vector<float> durabilities;
    int cooldownStarts = 0;
    // Both callbacks are set after the pickup, so the lists start with the first shot and hold
    // nothing from filling the slot.
    cannon->SetOnDurabilityChanged([&](float d) { durabilities.push_back(d); });
    cannon->SetOnCooldownStart([&] { ++cooldownStarts; });

    // Four balls to begin with, and durability is the share left: after the first shot 3 / 4 =
    // 0.75. The fourth shot is tested apart, since it also ends the cannon.
    const struct {
        int ammoAfter;
        float durability;
    } shots[] = {{3, 0.75f}, {2, 0.5f}, {1, 0.25f}};
    for (const auto &shot : shots) {
        cannon->Use();
        EXPECT_EQ(cannon->CurrentAmmo(), shot.ammoAfter);
        EXPECT_FLOAT_EQ(cannon->Durability(), shot.durability);
        EXPECT_FLOAT_EQ(cannon->Cooldown(), arena.CannonRecord().Cooldown());

        cannon->Use(); // still cooling down
        EXPECT_EQ(cannon->CurrentAmmo(), shot.ammoAfter) << "a use during the cooldown fires nothing";
        // The extra 0.05 s carries the simulation past the end of the cooldown, so the next
        // round's use really fires.
        arena.Simulate(arena.CannonRecord().Cooldown() + 0.05f);
        EXPECT_FLOAT_EQ(cannon->Cooldown(), 0.0f);
    }
    EXPECT_EQ(durabilities, (std::vector<float>{0.75f, 0.5f, 0.25f}));
    EXPECT_EQ(cooldownStarts, 3);

    // Balls from the earlier shots may still be flying, so the last shot is checked as one more
    // than this count, not as a fixed number.
    const int ballsInTheAir = arena.Active(WeaponsArena::kCannonBall);
    cannon->Use(); // the last ball
    EXPECT_EQ(arena.Active(WeaponsArena::kCannonBall), ballsInTheAir + 1) << "the last shot is still fired";
    EXPECT_EQ(pawn.SkillManager().CurrentSkill(), nullptr) << "used up: the slot empties";
    EXPECT_FALSE(cannon->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(pickup->GetGameObject()->ActiveSelf()) << "the pickup goes back to its pool with it";
    EXPECT_EQ(arena.Active(WeaponsArena::kPickupBody), 0) << "and so does its carrier";
}

TEST(Cannon, ABallThatHitsNoCarExplodesWhereItIsWhenItsLifetimeEnds) {
    WeaponsArena arena;
    Game::Pawn &pawn = arena.PlacePawn(0, kShooterPlace);
    arena.Settle();
    Cannon *cannon = arena.GiveSkill<Cannon>(pawn, WeaponsArena::kCannonPickup);
    ASSERT_NE(cannon, nullptr);
    cannon->Use();
    ASSERT_EQ(arena.Active(WeaponsArena::kCannonBall), 1);
    std::vector<Projectiles::CannonBall *> balls;
    arena.world.FindObjectsOfType(balls);
    ASSERT_EQ(balls.size(), 1u);
    Projectiles::CannonBall *ball = balls[0];

    // Goes most of the way in one step, then frame by frame, so that `last` holds the ball's place
    // from just before the frame that ends it. The 60 s cap keeps a ball that never ends from
    // hanging the test.
    arena.Simulate(2.9f);
    EXPECT_TRUE(ball->GetGameObject()->ActiveSelf()) << "bouncing off the floor does not end it";
    EXPECT_EQ(arena.Active(WeaponsArena::kExplosion), 0);
    glm::vec3 last = ball->GetTransform()->Position();
    while (ball->GetGameObject()->ActiveSelf() && arena.world.TimeSinceStart() < 60.0) {
        last = ball->GetTransform()->Position();
        arena.Frames(1);
    }
    std::vector<Game::Explosion *> blasts;
    arena.world.FindObjectsOfType(blasts);
    ASSERT_EQ(blasts.size(), 1u) << "the lifetime ends in a blast";
    const glm::vec3 at = blasts[0]->GetTransform()->Position();
    // The ball still moves during its final frame, hence the tolerance of 1 unit.
    EXPECT_NEAR(glm::distance(at, last), 0.0f, 1.0f) << "where the ball was";

    arena.Simulate(arena.CannonRecord().ExplosionActiveDuration() + 0.05f);
    EXPECT_EQ(arena.Active(WeaponsArena::kExplosion), 0) << "the blast's zone stays only briefly";
}

TEST(Cannon, ADirectHitExplodesAndTheShooterIsCreditedWithBallAndBlast) {
    WeaponsArena arena;
    Game::Pawn &target = arena.PlacePawn(1, kTargetPlace);
    Game::Pawn &shooter = arena.PlacePawn(0, kShooterPlace);
    WeaponsArena::MakeHitboxSolid(target);
    WeaponsArena::MakeHitboxSolid(shooter);
    arena.Settle();
    Cannon *cannon = arena.GiveSkill<Cannon>(shooter, WeaponsArena::kCannonPickup);
    ASSERT_NE(cannon, nullptr);
    // Read before the shot, so that the damage can be checked as a difference, whatever health the
    // cars start with.
    const float targetHealth = target.GetHealth().CurrentHealth();
    const float shooterHealth = shooter.GetHealth().CurrentHealth();

    cannon->Use();
    bool exploded = false;
    // Stops at the first frame with a blast in it, so the next check sees whether the ball left at
    // that same moment. Without a hit it gives up after 90 frames.
    for (int frame = 0; frame < 90 && !exploded; ++frame) {
        arena.Frames(1);
        exploded = arena.Active(WeaponsArena::kExplosion) > 0;
    }
    ASSERT_TRUE(exploded) << "the ball explodes at the car it hit";
    EXPECT_EQ(arena.Active(WeaponsArena::kCannonBall), 0) << "and ends there";
    arena.Frames(3); // the blast's zone reports, the health applies
    const float expected = arena.CannonRecord().ProjectileDamage() + arena.CannonRecord().ExplosionDamage();
    EXPECT_NEAR(targetHealth - target.GetHealth().CurrentHealth(), expected, 1e-3f)
        << "a hit from behind takes the ball's and the blast's damage in full";
    EXPECT_NEAR(arena.Manager().GetPlayer(0)->DamageDealt(), expected, 1e-3f) << "both credited to the shooter";
    EXPECT_FLOAT_EQ(shooter.GetHealth().CurrentHealth(), shooterHealth) << "its own blast never hurts the shooter";
    // The ball comes from lower z and bursts at the target's rear, so a push away from the centre
    // shows as speed along +z.
    EXPECT_GT(target.GetMovement().GetPhysicsBody()->Body()->Velocity().z, 1.0f)
        << "the blast pushes the target away from its centre";
}
