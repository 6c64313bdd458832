/*
 * Drives a pawn in and out of pickups and checks when they are taken, what they give and where
 * they go afterwards. A pickup decides at the moment the pawn enters it, so the tests move the
 * pawn away and back whenever they want another decision. Skill pickups stay tied to their skill:
 * they ride along while it is held, come back into the arena on a drop, and part from it when the
 * level unloads. Pool counts show that pickups, their carriers and skills are returned and not
 * lost.
 */
#include "combat/Car.h"
#include "combat/Health.h"
#include "combat/PhysicsBody.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "match/LevelController.h"
#include "pooling/PoolManager.h"
#include "skills/Cannon.h"
#include "skills/Pickupable.h"
#include "skills/PickupableWithSkill.h"
#include "skills/Shield.h"
#include "skills/SkillManager.h"
#include "skills/WeaponsArena.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Zindar::Testing;
using Game::Damage;

namespace {

constexpr glm::vec3 kPlace{-20.0f, 0.3f, -25.0f};
// Ten units from kPlace along z, so a pickup spawned here stays untouched until the test moves the
// pawn.
constexpr glm::vec3 kAway{-20.0f, 0.0f, -15.0f};

// Hears a pickup's onPickup event.
struct PickupRecorder {
    int count = 0;
    void OnPickup(Quorv::Zindar::Game::Collectible *) { ++count; }
};

// Looks at the whole hierarchy, so a pickup that is itself active but sits under an inactive
// parent does not count as in play.
bool InPlay(const Pickupables::Pickupable *pickup) { return pickup->GetGameObject()->ActiveInHierarchy(); }

// A pawn placed and settled on the open floor.
struct PickupScene {
    WeaponsArena arena;
    Game::Pawn *pawn = nullptr;
    float armor = 0.0f; // as the health reports it

    PickupScene() {
        pawn = &arena.PlacePawn(0, kPlace);
        // The callback keeps the address of this scene, so a scene must stay where it was built.
        // It is set before the pawn settles, so a report made meanwhile is heard too.
        pawn->GetHealth().SetOnArmorChanged([this](float value) { armor = value; });
        arena.Settle();
    }
    void Hurt(float value) {
        pawn->GetHealth().AddDamage(Damage(1, Damage::Source::MachineGun, value));
        arena.Frames(2);
    }
};

} // namespace

TEST(Pickupable, ArmorAndRepairKitAreRefusedWhenFullAndTakenOnALaterEntry) {
    // One kind of pickup with the way to bring its value to the limit and the way to read that
    // value, so both kinds go through the same steps.
    struct Case {
        const char *meaning;
        WeaponsArena::Template kind;
        std::function<void(PickupScene &)> fill;
        std::function<float(PickupScene &)> value;
        float afterHurt;  // the value once 20 points of damage were taken
        float afterTaken; // and the pickup was taken
    };
    // Armor is filled with far more than fits and stops at 45; 20 points of damage leave 25, and
    // the pickup brings back 45. Health starts at 100, falls to 80 and returns to 100.
    const Case cases[] = {
        {"armor: the sedan holds 45", WeaponsArena::kArmor,
         [](PickupScene &s) { s.pawn->GetHealth().TryPickupArmor(1000.0f); }, [](PickupScene &s) { return s.armor; },
         25.0f, 45.0f},
        {"repair kit: health starts full", WeaponsArena::kRepairKit, [](PickupScene &) {},
         [](PickupScene &s) { return s.pawn->GetHealth().CurrentHealth(); }, 80.0f, 100.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        PickupScene scene;
        c.fill(scene);
        // Spawned after the fill and away from the pawn, so the first entry finds the value
        // already at its limit.
        Pickupables::Pickupable *pickup = scene.arena.Spawn<Pickupables::Pickupable>(c.kind, kAway);
        PickupRecorder recorder;
        pickup->onPickup.Subscribe(&recorder, &PickupRecorder::OnPickup);
        scene.arena.MoveTo(*scene.pawn, kAway);
        EXPECT_TRUE(InPlay(pickup)) << "full: the pickup stays";
        EXPECT_EQ(recorder.count, 0);

        scene.Hurt(20.0f);
        EXPECT_FLOAT_EQ(c.value(scene), c.afterHurt);
        // The pawn could use the pickup now, but it has not left. These frames show that staying
        // inside does not trigger a taking.
        scene.arena.Frames(5);
        EXPECT_TRUE(InPlay(pickup)) << "still inside: no new entry, nothing taken";

        // Leaves and comes back, to where the pickup lies now, which makes a new entry.
        scene.arena.MoveTo(*scene.pawn, kPlace);
        scene.arena.MoveTo(*scene.pawn, pickup->GetTransform()->Position());
        EXPECT_FALSE(InPlay(pickup)) << "driving in again takes it";
        EXPECT_EQ(recorder.count, 1);
        EXPECT_FLOAT_EQ(c.value(scene), c.afterTaken);
        EXPECT_EQ(scene.arena.Active(WeaponsArena::kPickupBody), 0) << "its carrier went back with it";
    }
}

TEST(Pickupable, AShieldPickupGivesABubbleThatFollowsThePawnAndOnlyOneAtATime) {
    PickupScene scene;
    Pickupables::Pickupable *first = scene.arena.DropPickupOn(*scene.pawn, WeaponsArena::kShieldPickup);
    EXPECT_FALSE(InPlay(first));
    EXPECT_FALSE(scene.pawn->GetHealth().CanPickupShield()) << "the health holds the bubble";
    ASSERT_EQ(scene.arena.Active(WeaponsArena::kShield), 1);

    Pickupables::Pickupable *second = scene.arena.DropPickupOn(*scene.pawn, WeaponsArena::kShieldPickup);
    EXPECT_TRUE(InPlay(second)) << "a second shield is refused while one is held";
    EXPECT_EQ(scene.arena.Active(WeaponsArena::kShield), 1);

    scene.arena.MoveTo(*scene.pawn, kAway);
    std::vector<Skills::Shield *> shields;
    scene.arena.world.FindObjectsOfType(shields);
    ASSERT_EQ(shields.size(), 1u);
    // One more frame, so the bubble has had an update after the pawn's move before the distance is
    // measured.
    scene.arena.Frames(1);
    EXPECT_LT(glm::distance(shields[0]->GetTransform()->Position(), scene.pawn->GetTransform()->Position()), 0.01f)
        << "it follows its pawn";
}

TEST(Pickupable, ASkillPickupRidesHiddenUnderThePawnWhileItHoldsTheSkill) {
    PickupScene scene;
    // The cast is unchecked and holds as long as the cannon pickup template carries a
    // PickupableWithSkill.
    auto *pickup = static_cast<Pickupables::PickupableWithSkill *>(
        scene.arena.DropPickupOn(*scene.pawn, WeaponsArena::kCannonPickup));
    Skills::Skill *skill = scene.pawn->SkillManager().CurrentSkill();
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(pickup->SkillInstance(), skill);
    EXPECT_EQ(skill->CurrentState(), Skills::Skill::State::Active);
    EXPECT_TRUE(skill->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(skill->GetTransform()->IsChildOf(scene.pawn->GetCar()->GetTransform())) << "mounted on the car";
    EXPECT_FALSE(pickup->GetGameObject()->ActiveSelf());
    EXPECT_EQ(pickup->GetTransform()->Parent(), scene.pawn->GetTransform());
    ASSERT_NE(pickup->PhysicsBody(), nullptr);
    EXPECT_FALSE(pickup->PhysicsBody()->GetGameObject()->ActiveSelf()) << "the carrier rides along, inert";
    EXPECT_EQ(pickup->PhysicsBody()->GetTransform()->Parent(), scene.pawn->GetTransform());

    // A different skill on purpose: the slot refuses a second pickup skill even when it is not the
    // one already held.
    Pickupables::Pickupable *other = scene.arena.DropPickupOn(*scene.pawn, WeaponsArena::kMachineGunPickup);
    EXPECT_TRUE(InPlay(other)) << "one pickup skill at a time";
    EXPECT_EQ(scene.pawn->SkillManager().CurrentSkill(), skill);
}

TEST(Pickupable, ADroppedSkillKeepsItsAmmunitionAndCannotBeRetakenDuringTheDropCooldown) {
    PickupScene scene;
    auto *cannon = scene.arena.GiveSkill<Skills::Cannon>(*scene.pawn, WeaponsArena::kCannonPickup);
    ASSERT_NE(cannon, nullptr);
    cannon->Use();
    // Long enough for the cannon to be ready again, so the second use fires too and two balls of
    // four are left.
    scene.arena.Simulate(1.1f);
    cannon->Use();
    ASSERT_EQ(cannon->CurrentAmmo(), 2);
    Pickupables::Pickupable *pickup = cannon->GetPickupable();

    scene.pawn->SkillManager().Drop(false);
    EXPECT_TRUE(InPlay(pickup)) << "thrown back into the arena";
    EXPECT_EQ(pickup->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(pickup->PhysicsBody()->GetTransform()->Parent(), nullptr) << "its carrier falls free";
    EXPECT_TRUE(pickup->PhysicsBody()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(cannon->GetGameObject()->ActiveSelf()) << "the skill waits inside its pickup";
    EXPECT_EQ(cannon->CurrentState(), Skills::Skill::State::Inactive);

    // A pickup is taken on entry, so the pawn first leaves and then drives in. The position is
    // read on each call, as the thrown pickup may have moved since.
    auto driveThrough = [&] {
        scene.arena.MoveTo(*scene.pawn, kAway);
        scene.arena.MoveTo(*scene.pawn, pickup->GetTransform()->Position());
    };
    // The two waits bracket the drop cooldown: an entry after 2.5 s is still refused, one after
    // another 0.5 s succeeds.
    scene.arena.Simulate(2.5f);
    driveThrough();
    EXPECT_TRUE(InPlay(pickup));
    EXPECT_EQ(scene.pawn->SkillManager().CurrentSkill(), nullptr) << "not even the dropper can take it at once";
    scene.arena.Simulate(0.5f);
    driveThrough();
    EXPECT_EQ(scene.pawn->SkillManager().CurrentSkill(), cannon) << "after the drop cooldown: the same instance";
    EXPECT_EQ(cannon->CurrentAmmo(), 2) << "with the two balls it had left";
    EXPECT_FALSE(InPlay(pickup));
}

TEST(Pickupable, ArenaUnloadReturnsLyingPickupsWithTheirCarriers) {
    PickupScene scene;
    Pickupables::Pickupable *armor = scene.arena.Spawn<Pickupables::Pickupable>(WeaponsArena::kArmor, kAway);
    // A frame for the pickup to get its carrier, which the next line requires before the unload
    // can prove anything.
    scene.arena.Frames(1);
    ASSERT_EQ(scene.arena.Active(WeaponsArena::kPickupBody), 1);
    scene.arena.Manager().CurrentLevelController()->ExecuteOnUnload();
    EXPECT_FALSE(InPlay(armor));
    EXPECT_EQ(scene.arena.Active(WeaponsArena::kPickupBody), 0);
}

// A dropped skill sits inside its pickup. If the unload returned the pickup with the skill still
// attached, the skill would disappear into the wrong pool and be missing from its own.
TEST(Pickupable, ASkillLyingInItsPickupAtUnloadGoesBackToItsOwnPool) {
    PickupScene scene;
    auto *cannon = scene.arena.GiveSkill<Skills::Cannon>(*scene.pawn, WeaponsArena::kCannonPickup);
    ASSERT_NE(cannon, nullptr);
    // Read before the first shot, so the test can tell a refilled cannon from one that kept its
    // spent ammunition.
    const int full = cannon->CurrentAmmo();
    cannon->Use();
    ASSERT_EQ(cannon->CurrentAmmo(), full - 1);
    Pickupables::Pickupable *pickup = cannon->GetPickupable();
    scene.pawn->SkillManager().Drop(false);
    ASSERT_TRUE(InPlay(pickup));

    scene.arena.Manager().CurrentLevelController()->ExecuteOnUnload();
    EXPECT_FALSE(InPlay(pickup));
    EXPECT_FALSE(cannon->GetTransform()->IsChildOf(pickup->GetTransform()))
        << "not left behind inside the pooled pickup";
    EXPECT_EQ(cannon->GetPickupable(), nullptr);
    const Pooling::Pool *pool = Managers::PoolManager::Instance()->GetPool(WeaponsArena::kCannon);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Queue().Count(), 1u) << "the cannon waits in its own pool";
    EXPECT_EQ(cannon->CurrentAmmo(), full) << "reset on its way back";

    // the next taker of a fresh pickup gets that same, full cannon
    Game::Pawn &other = scene.arena.PlacePawn(1, kAway);
    scene.arena.Settle();
    // The queue held that one cannon, so getting the same pointer shows that the fresh pickup drew
    // its skill from the pool.
    EXPECT_EQ(scene.arena.GiveSkill<Skills::Cannon>(other, WeaponsArena::kCannonPickup), cannon);
}
