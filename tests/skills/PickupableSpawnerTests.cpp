/*
 * Watches a spawner put out a pickup, wait an interval once it is taken, and put out the next. The
 * scene spawns it after the pawn has settled and runs one frame, by which time the first pickup
 * lies there unless the list is empty. Tests take pickups by driving the pawn over them and back,
 * then step time past or just short of the interval. The level controller's post-game and unload
 * calls end the wait and clear the arena.
 */
#include "engine/core/Transform.h"
#include "match/LevelController.h"
#include "skills/Cannon.h"
#include "skills/Pickupable.h"
#include "skills/PickupableSpawner.h"
#include "skills/SkillManager.h"
#include "skills/WeaponsArena.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Zindar::Testing;
using Game::PickupableSpawner;

namespace {

// Handed to the arena and also used to work out the waits below, so changing it moves both
// together.
constexpr float kInterval = 2.0f;
constexpr glm::vec3 kSpawnerPlace{-20.0f, 0.5f, -15.0f};
constexpr glm::vec3 kAway{-20.0f, 0.0f, -25.0f};

// A spawner on the open floor, a pawn beside it, and a short interval.
struct SpawnerScene {
    WeaponsArena arena;
    Game::Pawn *pawn = nullptr;
    PickupableSpawner *spawner = nullptr;

    explicit SpawnerScene(WeaponsArena::Template kind = WeaponsArena::kSpawner)
        : arena(WeaponsArena::Options{3, kInterval}) {
        pawn = &arena.PlacePawn(0, kAway);
        arena.Settle();
        spawner = arena.Spawn<PickupableSpawner>(kind, kSpawnerPlace);
        arena.Frames(1);
    }
    // Counts the three kinds these spawners put out, so a test need not know which one was chosen.
    int Lying() const {
        return arena.Active(WeaponsArena::kArmor) + arena.Active(WeaponsArena::kRepairKit) +
               arena.Active(WeaponsArena::kCannonPickup);
    }
    // Gives the first pickup found, or null when there is none. With several lying about, which
    // one comes first is not fixed, so callers use it while there is a single one.
    Pickupables::Pickupable *LyingPickup() const {
        std::vector<Pickupables::Pickupable *> pickups;
        arena.world.FindObjectsOfType(pickups);
        return pickups.empty() ? nullptr : pickups[0];
    }
    // Drives back to kAway even when nothing lay there, which keeps the pawn clear of the spawner
    // when the next pickup appears.
    void Take() {
        Pickupables::Pickupable *pickup = LyingPickup();
        if (pickup) arena.MoveTo(*pawn, pickup->GetTransform()->Position());
        arena.MoveTo(*pawn, kAway);
    }
};

} // namespace

TEST(PickupableSpawner, PutsOutOnePickupAndTheNextAnIntervalAfterItWasTaken) {
    SpawnerScene scene;
    ASSERT_EQ(scene.Lying(), 1);
    EXPECT_LT(glm::distance(scene.LyingPickup()->GetTransform()->Position(), kSpawnerPlace), 0.6f) << "at the spawner";
    scene.pawn->GetHealth().AddDamage(Game::Damage(1, Game::Damage::Source::MachineGun, 30.0f)); // wants both kinds
    scene.arena.Frames(2);
    scene.Take();
    ASSERT_EQ(scene.Lying(), 0);
    EXPECT_TRUE(scene.spawner->IsRespawning());

    scene.arena.world.SetTimeScale(0.0f);
    scene.arena.Simulate(kInterval * 2.0f);
    EXPECT_EQ(scene.Lying(), 0) << "the wait pauses with the game";
    scene.arena.world.SetTimeScale(1.0f);
    // 1.8 s of play is short of the 2 s interval; the 0.3 s that follow make 2.1 s and pass it.
    // The 4 s at time scale zero add nothing.
    scene.arena.Simulate(kInterval - 0.2f);
    EXPECT_EQ(scene.Lying(), 0);
    scene.arena.Simulate(0.3f);
    EXPECT_EQ(scene.Lying(), 1) << "the next pickup, an interval later";
    EXPECT_FALSE(scene.spawner->IsRespawning());
}

TEST(PickupableSpawner, ASkillPickupTakenAgainAfterADropDoesNotStartASecondWait) {
    SpawnerScene scene(WeaponsArena::kSkillSpawner);
    scene.Take();
    auto *cannon = dynamic_cast<Skills::Cannon *>(scene.pawn->SkillManager().CurrentSkill());
    ASSERT_NE(cannon, nullptr);
    scene.pawn->SkillManager().Drop(false);
    // Clear of both the spawner and the dropped pickup, so neither is taken during the wait.
    scene.arena.MoveTo(*scene.pawn, kAway + glm::vec3(8.0f, 0.0f, 0.0f)); // drives on
    scene.arena.Simulate(3.1f); // the spawner's wait ends, and the drop cooldown
    ASSERT_EQ(scene.arena.Active(WeaponsArena::kCannonPickup), 2) << "the new pickup beside the dropped one";

    scene.arena.MoveTo(*scene.pawn, cannon->GetPickupable()->GetTransform()->Position());
    scene.arena.MoveTo(*scene.pawn, kAway);
    ASSERT_EQ(scene.pawn->SkillManager().CurrentSkill(), cannon) << "the dropped one taken again";
    EXPECT_FALSE(scene.spawner->IsRespawning()) << "its spawner already counted it";
    // Longer than an interval: had the second taking started a wait, another pickup would be lying
    // here by now.
    scene.arena.Simulate(kInterval + 0.5f);
    EXPECT_EQ(scene.arena.Active(WeaponsArena::kCannonPickup), 1) << "only the one put out after the first taking";
}

TEST(PickupableSpawner, TheEndOfTheMatchCancelsTheWaitAndTheUnloadTakesEverythingBack) {
    SpawnerScene scene;
    scene.pawn->GetHealth().AddDamage(Game::Damage(1, Game::Damage::Source::MachineGun, 30.0f));
    scene.arena.Frames(2);
    scene.Take();
    ASSERT_TRUE(scene.spawner->IsRespawning());
    Game::LevelController *level = scene.arena.Manager().CurrentLevelController();
    level->ExecuteOnPostGame();
    EXPECT_FALSE(scene.spawner->IsRespawning());
    scene.arena.Simulate(kInterval + 0.5f);
    EXPECT_EQ(scene.Lying(), 0) << "no pickup after the match";

    // The match end cancels a running wait, but a spawner placed afterwards still puts out its
    // first pickup, which gives the unload something to clear.
    PickupableSpawner *second = scene.arena.Spawn<PickupableSpawner>(WeaponsArena::kSpawner, {-10.0f, 0.5f, -15.0f});
    scene.arena.Frames(1);
    ASSERT_EQ(scene.Lying(), 1);
    level->ExecuteOnUnload();
    EXPECT_EQ(scene.Lying(), 0);
    EXPECT_EQ(scene.arena.Active(WeaponsArena::kPickupBody), 0);
    EXPECT_FALSE(scene.spawner->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(second->GetGameObject()->ActiveSelf());
}

TEST(PickupableSpawner, AnEmptyListSpawnsNothing) {
    SpawnerScene scene(WeaponsArena::kEmptySpawner);
    EXPECT_TRUE(scene.spawner->GetGameObject()->ActiveSelf());
    EXPECT_EQ(scene.Lying(), 0);
    EXPECT_EQ(scene.arena.Active(WeaponsArena::kPickupBody), 0);
}
