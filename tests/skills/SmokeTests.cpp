/*
 * Fires one machine-gun bullet at a pawn and prints its position each frame, then the target's
 * health before and after, as a trace to read by eye.
 */
#include "skills/WeaponsArena.h"

#include "combat/PawnHitbox.h"
#include "skills/Cannon.h"
#include "skills/CannonBall.h"
#include "skills/MachineGun.h"
#include "skills/MachineGunBullet.h"
#include "skills/PickupableWithSkill.h"

#include <gtest/gtest.h>

using namespace Zindar::Testing;

TEST(Smoke, BulletHitsPawn) {
    WeaponsArena arena;
    Game::Pawn &target = arena.PlacePawn(1, {0.0f, 0.3f, 5.0f}, 0.0f);
    Game::Pawn &shooter = arena.PlacePawn(0, {0.0f, 0.3f, -5.0f}, 0.0f);
    arena.Settle();
    // The bullet starts between the two pawns and flies along +z, with 6 units to go from z = -1
    // to the target at 5.
    auto *bullet = arena.Spawn<Projectiles::MachineGunBullet>(WeaponsArena::kBullet, {0.0f, 0.6f, -1.0f});
    // Owner and damage are set before the launch, so even an early hit carries both.
    bullet->SetOwner(&shooter);
    bullet->SetDamage(5.0f);
    bullet->Launch({0, 0, 1}, 2.5f);
    const float before = target.GetHealth().CurrentHealth();
    for (int i = 0; i < 30; ++i) {
        arena.Frames(1);
        printf("frame %d active %d pos %.2f %.2f %.2f\n", i, bullet->GetGameObject()->ActiveSelf(),
               bullet->GetTransform()->Position().x, bullet->GetTransform()->Position().y,
               bullet->GetTransform()->Position().z);
        if (!bullet->GetGameObject()->ActiveSelf()) break;
    }
    // Damage is applied in the pawn's following physics steps, so health is read a little later.
    arena.Frames(2);
    printf("health %f -> %f\n", before, target.GetHealth().CurrentHealth());
}
