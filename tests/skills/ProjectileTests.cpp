/*
 * Checks the life of shots in the pools: a level unload takes them back in mid-flight, and
 * sustained fire reuses them. Both tests fire real skills taken from pickups and then read pool
 * and world counts.
 */
#include "match/LevelController.h"
#include "skills/Cannon.h"
#include "skills/Explosion.h"
#include "skills/MachineGun.h"
#include "skills/SkillManager.h"
#include "skills/WeaponsArena.h"

#include <gtest/gtest.h>

using namespace Zindar::Testing;

namespace {
constexpr glm::vec3 kShooterPlace{-20.0f, 0.3f, -25.0f};
}

TEST(Projectile, AnArenaUnloadTakesBackEverythingInFlightWithoutABlast) {
    WeaponsArena arena;
    Game::Pawn &pawn = arena.PlacePawn(0, kShooterPlace);
    arena.Settle();
    auto *cannon = arena.GiveSkill<Skills::Cannon>(pawn, WeaponsArena::kCannonPickup);
    ASSERT_NE(cannon, nullptr);
    cannon->Use();
    // Placed far from both pawns, so it burns without hurting them.
    arena.Spawn<Game::Explosion>(WeaponsArena::kExplosion, {0.0f, 0.5f, 20.0f}); // a blast still burning
    pawn.SkillManager().Drop(false);
    auto *gun = arena.GiveSkill<Skills::MachineGun>(arena.PlacePawn(1, {-10.0f, 0.3f, -25.0f}),
                                                    WeaponsArena::kMachineGunPickup);
    ASSERT_NE(gun, nullptr);
    gun->Use();
    arena.Frames(3);
    ASSERT_EQ(arena.Active(WeaponsArena::kCannonBall), 1);
    ASSERT_EQ(arena.Active(WeaponsArena::kBullet), 1);
    // Exactly the blast placed by hand, so the ball has not burst yet. A count of zero after the
    // unload then means that the old blast ended and the ball made no new one.
    ASSERT_EQ(arena.Active(WeaponsArena::kExplosion), 1);

    arena.Manager().CurrentLevelController()->ExecuteOnUnload();
    EXPECT_EQ(arena.Active(WeaponsArena::kCannonBall), 0);
    EXPECT_EQ(arena.Active(WeaponsArena::kBullet), 0);
    EXPECT_EQ(arena.Active(WeaponsArena::kExplosion), 0) << "the ball vanished without exploding";
}

TEST(Projectile, ShotsComeFromThePoolsOnceTheyAreWarm) {
    WeaponsArena arena;
    Game::Pawn &pawn = arena.PlacePawn(0, kShooterPlace);
    arena.Settle();
    auto *gun = arena.GiveSkill<Skills::MachineGun>(pawn, WeaponsArena::kMachineGunPickup);
    ASSERT_NE(gun, nullptr);
    auto holdTrigger = [&](float seconds) {
        // One use per frame at 60 frames a second: 4 s make 240 uses.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            gun->Use();
            arena.Frames(1);
        }
    };
    holdTrigger(4.0f); // longer than a bullet lives: the first ones are back
    // By now the pools have grown to the number of bullets in flight at once. The same rate of
    // fire needs no more.
    const std::size_t warm = arena.world.ObjectCount();
    holdTrigger(4.0f);
    EXPECT_EQ(arena.world.ObjectCount(), warm) << "no object is made per shot";
    // Guards against passing because the gun fell silent. At ten shots a second, 8 s spend about
    // 80 of its 200 rounds, so it is still firing.
    EXPECT_GT(arena.Active(WeaponsArena::kBullet), 0);
}
