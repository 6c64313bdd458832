/*
 * Fires the machine gun in a test arena and checks its ammunition, its rate of fire, what a bullet
 * does at its first contact and what a drop changes. A pawn is placed and settled, then gets the
 * gun through a pickup. From there the tests call Use themselves and step the world by frames or
 * seconds, so no time passes between two calls unless a test asks for it. The gun pointer can come
 * back null, so the tests assert it before using it.
 */
#include "combat/PhysicsBody.h"
#include "engine/core/Transform.h"
#include "match/Player.h"
#include "skills/MachineGun.h"
#include "skills/MachineGunBullet.h"
#include "skills/Pickupable.h"
#include "skills/SkillManager.h"
#include "skills/WeaponsArena.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Zindar::Testing;
using Skills::MachineGun;

namespace {

constexpr glm::vec3 kShooterPlace{-20.0f, 0.3f, -25.0f};

struct GunScene {
    WeaponsArena arena;
    Game::Pawn *pawn = nullptr;
    MachineGun *gun = nullptr;

    GunScene() {
        pawn = &arena.PlacePawn(0, kShooterPlace);
        arena.Settle();
        gun = arena.GiveSkill<MachineGun>(*pawn, WeaponsArena::kMachineGunPickup);
    }
    int Bullets() const { return arena.Active(WeaponsArena::kBullet); }
};

} // namespace

// No frame runs between the two calls, so the second falls inside the pause after the first shot.
// It spends no ammunition, yet it still reports the durability.
TEST(MachineGun, TwoUsesInOneFrameFireOneBulletAndReportTheSameDurabilityTwice) {
    GunScene scene;
    ASSERT_NE(scene.gun, nullptr);
    std::vector<float> reported;
    scene.gun->SetOnDurabilityChanged([&](float d) { reported.push_back(d); });
    scene.gun->Use();
    scene.gun->Use();
    EXPECT_EQ(scene.Bullets(), 1);
    EXPECT_EQ(scene.gun->AmmoCount(), 199);
    // Durability is the ammunition left over the full load: 199 / 200 = 0.995.
    const float left = 199.0f / 200.0f;
    EXPECT_EQ(reported, (std::vector<float>{left, left}));
    EXPECT_FLOAT_EQ(scene.gun->Cooldown(), 0.0f) << "the gun has no cooldown";
}

TEST(MachineGun, HeldDownItFiresAtMostTenShotsASecondAndIsUsedUpAfterTwoHundred) {
    GunScene scene;
    ASSERT_NE(scene.gun, nullptr);
    Pickupables::Pickupable *pickup = scene.gun->GetPickupable();
    int shotsInFirstSecond = 0;
    int shots = 0;
    // Also caps the loop at 3600 frames, a minute of play, so a gun that is not used up fails the
    // test instead of hanging it.
    int frames = 0;
    // The button held: one use per frame, as the controls send it.
    while (scene.pawn->SkillManager().CurrentSkill() == scene.gun && frames < 60 * 60) {
        const int before = scene.gun->AmmoCount();
        scene.gun->Use();
        // The shot that uses the gun up also empties the slot, and the ammunition need not read
        // lower afterwards, so the changed slot counts that shot.
        if (scene.gun->AmmoCount() < before || scene.pawn->SkillManager().CurrentSkill() != scene.gun) ++shots;
        if (frames < 60) shotsInFirstSecond = shots;
        scene.arena.Frames(1);
        ++frames;
    }
    // A shot every 6 frames gives 10 in the first 60. Should the pause end just after a frame,
    // shots come 7 frames apart and 9 fit, so the lower bound leaves room for rounding.
    EXPECT_LE(shotsInFirstSecond, 10);
    EXPECT_GE(shotsInFirstSecond, 8) << "the pause between shots is 60 / FireRate seconds";
    EXPECT_EQ(shots, 200);
    EXPECT_GE(frames, 199 * 6) << "199 pauses of 0.1 s between the first shot and the last";
    EXPECT_EQ(scene.pawn->SkillManager().CurrentSkill(), nullptr);
    EXPECT_FALSE(pickup->GetGameObject()->ActiveSelf());
}

TEST(MachineGun, ABulletEndsAtItsFirstSolidContactAndHurtsTheCarItHits) {
    WeaponsArena arena;
    Game::Pawn &target = arena.PlacePawn(1, {-20.0f, 0.3f, -20.0f}); // close: the barrel dips
    Game::Pawn &shooter = arena.PlacePawn(0, kShooterPlace);
    WeaponsArena::MakeHitboxSolid(target);
    WeaponsArena::MakeHitboxSolid(shooter);
    arena.Settle();
    auto *gun = arena.GiveSkill<MachineGun>(shooter, WeaponsArena::kMachineGunPickup);
    ASSERT_NE(gun, nullptr);
    const float health = target.GetHealth().CurrentHealth();
    gun->Use();
    std::vector<Projectiles::MachineGunBullet *> bullets;
    arena.world.FindObjectsOfType(bullets);
    ASSERT_EQ(bullets.size(), 1u);
    arena.Simulate(0.5f);
    EXPECT_FALSE(bullets[0]->GetGameObject()->ActiveSelf()) << "gone at the car";
    EXPECT_NEAR(health - target.GetHealth().CurrentHealth(), arena.MachineGunRecord().Damage(), 1e-4f)
        << "from behind: the full damage";
    EXPECT_NEAR(arena.Manager().GetPlayer(0)->DamageDealt(), arena.MachineGunRecord().Damage(), 1e-4f);

    // The target gone, the next bullet flies on, dipping, until it meets
    // the floor a few units ahead, and ends there, hurting nobody.
    arena.MoveTo(target, {20.0f, 0.0f, 20.0f});
    // More than half a second has passed since the first shot, well over the 0.1 s pause, so this
    // use does fire.
    gun->Use();
    // Emptied first, so that the list holds just what this search finds.
    bullets.clear();
    arena.world.FindObjectsOfType(bullets);
    ASSERT_EQ(bullets.size(), 1u);
    arena.Simulate(0.02f);
    EXPECT_TRUE(bullets[0]->GetGameObject()->ActiveSelf()) << "nothing in its way yet";
    arena.Simulate(1.0f);
    EXPECT_FALSE(bullets[0]->GetGameObject()->ActiveSelf()) << "the floor ends it before its 3 s lifetime";
    EXPECT_NEAR(arena.Manager().GetPlayer(0)->DamageDealt(), arena.MachineGunRecord().Damage(), 1e-4f);
}

TEST(MachineGun, ADroppedGunCanFireAtOnceWhenTakenAgain) {
    GunScene scene;
    ASSERT_NE(scene.gun, nullptr);
    scene.gun->Use();
    EXPECT_FALSE(scene.gun->CanShoot()) << "waiting between shots";
    scene.pawn->SkillManager().Drop(false);
    EXPECT_TRUE(scene.gun->CanShoot()) << "the drop ends the wait";
    EXPECT_EQ(scene.gun->AmmoCount(), 199) << "and keeps the ammunition";
}
