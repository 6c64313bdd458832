/*
 * Follows the saw blades through their states: Inactive, Activating while they swing out, Active
 * while they grind, and Releasing while they fold back. Uses push the blades outwards and frames
 * without a use let them return, so tests tap or hold the button and count frames between states.
 * The colliders and the hinge angles show what a state means in the world. Other tests cover wear,
 * and how the blades and their pickup return to the pools when worn out, dropped or unloaded.
 */
#include "combat/Car.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "skills/Pickupable.h"
#include "skills/SawBlade.h"
#include "skills/SkillArena.h"
#include "skills/SkillDelegates.h"
#include "skills/SkillManager.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Quorv::Zindar;
using SkillTests::SkillArena;
using Blades = Skills::SawBlade::BladesState;

namespace {

// The node must exist under the saw by that exact name, as the result of the search is used
// without a check.
Engine::GameObject &Hinge(Skills::SawBlade &saw, const char *name) {
    return *saw.GetTransform()->Find(name)->GetGameObject();
}

// Signed yaw in degrees, -180 ... 180.
float Yaw(const Engine::GameObject &node) {
    // Euler angles come as 0 to 360, so 250 becomes -110 while 110 stays. Left and right can then
    // be compared as mirror images.
    const float yaw = node.GetTransform().LocalEulerAngles().y;
    return yaw > 180.0f ? yaw - 360.0f : yaw;
}

// True when the saw has at least one collider and none of them is off. False therefore means that
// one or more are off, or that there are none.
bool ZoneOn(Skills::SawBlade &saw) {
    std::vector<Engine::Collider *> volumes;
    saw.GetGameObject()->GetComponents(volumes);
    for (Engine::Collider *volume : volumes)
        if (!volume->Enabled()) return false;
    return !volumes.empty();
}

// Holds the skill button: a use before every frame.
void Hold(SkillArena &arena, Game::Pawn &pawn, int frames) {
    for (int i = 0; i < frames; ++i) {
        pawn.SkillManager().UseCurrentSkill();
        arena.Frames(1);
    }
}

// Varies just the swing time and the wear rate; the other values stay fixed, so a test's result
// depends on the two it names.
std::shared_ptr<const Tuning::SawBladeData> Record(float activationTime, float decreaseRate) {
    return std::make_shared<const Tuning::SawBladeData>(
        Tuning::SkillData(), activationTime, Tuning::SawBladeData::EaseType::OutBack, 5.0f, decreaseRate, 1080.0f);
}

} // namespace

// One tap, or a button let go while the blades still swing out: they go
// fully out anyway, stay a frame, fold back, and only then cool down.
TEST(SawBlade, ASingleUseSwingsOutFullyAndFoldsBackBeforeTheCooldown) {
    SkillArena arena;
    Game::Pawn &pawn = arena.SpawnPawn(0, {0.0f, 0.3f, 0.0f});
    int cooldownStarts = 0;
    // Counts the cooldown starts reported to the interface. The count is set back to zero below,
    // as taking the skill may already have reported one.
    UI::SkillDelegates bundle([] {}, [&cooldownStarts] { ++cooldownStarts; }, nullptr, nullptr, nullptr, nullptr);
    pawn.SkillManager().SetCurrentSkillDelegates(&bundle);
    Skills::SawBlade &saw = arena.GiveSawBlade(pawn);
    Engine::GameObject &left = Hinge(saw, "LeftHinge");
    Engine::GameObject &right = Hinge(saw, "RightHinge");
    ASSERT_EQ(saw.CurrentBladesState(), Blades::Inactive);
    ASSERT_FALSE(left.ActiveSelf()) << "folded away and hidden";
    cooldownStarts = 0;

    pawn.SkillManager().UseCurrentSkill();
    EXPECT_EQ(saw.CurrentBladesState(), Blades::Activating);
    EXPECT_TRUE(left.ActiveSelf() && right.ActiveSelf());
    arena.Frames(1);
    EXPECT_GT(-Yaw(left), 100.0f) << "starting from folded back";
    EXPECT_NEAR(Yaw(right), -Yaw(left), 1e-3f) << "the blades mirror each other";

    // Starts at one because a frame has already run since the use. At 60 frames a second, 0.5 s
    // make 30 frames, and one either way is rounding.
    int swingFrames = 1;
    while (saw.CurrentBladesState() == Blades::Activating && swingFrames < 120) {
        EXPECT_FALSE(ZoneOn(saw)) << "no grinding while swinging";
        arena.Frames(1);
        ++swingFrames;
    }
    EXPECT_NEAR(swingFrames, 30, 1) << "0.5 s out";
    ASSERT_EQ(saw.CurrentBladesState(), Blades::Active);
    EXPECT_TRUE(ZoneOn(saw));
    EXPECT_NEAR(Yaw(left), 0.0f, 1e-3f) << "standing straight out";

    int activeFrames = 0;
    while (saw.CurrentBladesState() == Blades::Active && activeFrames < 10) {
        arena.Frames(1);
        ++activeFrames;
    }
    EXPECT_LE(activeFrames, 2) << "out for one frame without a use";
    ASSERT_EQ(saw.CurrentBladesState(), Blades::Releasing);
    // This first step of folding back separates two events: the zone goes off at once, while the
    // cooldown waits until the blades are folded away.
    arena.Frames(1);
    EXPECT_EQ(saw.Cooldown(), 0.0f);
    EXPECT_FALSE(ZoneOn(saw)) << "the first step back switches the zone off";
    ASSERT_TRUE(arena.RunUntil([&] { return saw.CurrentBladesState() == Blades::Inactive; }, 1.0f));
    EXPECT_FALSE(left.ActiveSelf() || right.ActiveSelf());
    EXPECT_NEAR(saw.Cooldown(), 1.0f, 1e-3f) << "the cooldown starts once folded away";
    EXPECT_EQ(cooldownStarts, 1);

    pawn.SkillManager().UseCurrentSkill();
    EXPECT_EQ(saw.CurrentBladesState(), Blades::Inactive) << "cooling down";
    // Just over the cooldown of 1 s, so the next use is accepted.
    arena.Simulate(1.05f);
    pawn.SkillManager().UseCurrentSkill();
    EXPECT_EQ(saw.CurrentBladesState(), Blades::Activating) << "ready again";
}

TEST(SawBlade, HeldTheyStayOutAndAUseDuringTheRetractionSwingsThemBackOut) {
    SkillArena arena;
    Game::Pawn &pawn = arena.SpawnPawn(0, {0.0f, 0.3f, 0.0f});
    Skills::SawBlade &saw = arena.GiveSawBlade(pawn);
    // The swing takes about 30 frames, so 35 leave the blades out with a few to spare.
    Hold(arena, pawn, 35);
    ASSERT_EQ(saw.CurrentBladesState(), Blades::Active);
    for (int i = 0; i < 60; ++i) {
        Hold(arena, pawn, 1);
        ASSERT_EQ(saw.CurrentBladesState(), Blades::Active) << "frame " << i;
    }

    // The hold time runs down from 0.5 s while the blades fold back. Stopping below 0.3 s catches
    // them part of the way in, before they become Inactive and start the cooldown.
    ASSERT_TRUE(arena.RunUntil(
        [&] { return saw.CurrentBladesState() == Blades::Releasing && saw.CurrentHoldTime() < 0.3f; }, 1.0f));
    const float halfway = saw.CurrentHoldTime();
    pawn.SkillManager().UseCurrentSkill();
    EXPECT_EQ(saw.CurrentBladesState(), Blades::Activating);
    arena.Frames(1);
    EXPECT_GT(saw.CurrentHoldTime(), halfway) << "out again from where they were";
    EXPECT_EQ(saw.Cooldown(), 0.0f) << "no cooldown, they never folded away";
    // They go on from just under 0.3 s, so about 0.2 s of swing is left and half a second is
    // ample.
    EXPECT_TRUE(arena.RunUntil([&] { return saw.CurrentBladesState() == Blades::Active; }, 0.5f));
}

TEST(SawBlade, AFrameLongerThanTheSwingMakesThemActiveOnlyOnTheNextStep) {
    SkillArena::Options options;
    options.sawBlade = Record(0.1f, 0.05f);
    SkillArena arena(options);
    Game::Pawn &pawn = arena.SpawnPawn(0, {0.0f, 0.3f, 0.0f});
    Skills::SawBlade &saw = arena.GiveSawBlade(pawn);
    // A frame of 0.2 s is twice the swing time of 0.1 s, so a single use carries the hold time to
    // its limit, where it is held at 0.1. The state still reads Activating, because the use sets
    // it last.
    arena.world.Tick(0.2f);
    pawn.SkillManager().UseCurrentSkill();
    EXPECT_EQ(saw.CurrentBladesState(), Blades::Activating) << "the write made them Active, the use Activating";
    EXPECT_FLOAT_EQ(saw.CurrentHoldTime(), 0.1f);
    arena.Frames(1);
    EXPECT_EQ(saw.CurrentBladesState(), Blades::Active);
}

TEST(SawBlade, GrindsTheCarBesideAndWearsOnlyWhileDealingDamage) {
    SkillArena arena;
    Game::Pawn &pawn = arena.SpawnPawn(0, {0.0f, 0.3f, 0.0f});
    Skills::SawBlade &saw = arena.GiveSawBlade(pawn);
    Hold(arena, pawn, 90);
    ASSERT_EQ(saw.CurrentBladesState(), Blades::Active);
    EXPECT_EQ(saw.Durability(), 1.0f) << "out in the open: no wear";
    EXPECT_EQ(pawn.GetHealth().CurrentHealth(), pawn.GetCar()->Data().MaxHealth()) << "nor harm to its own car";

    // Folding takes 0.5 s and the cooldown 1 s; the rest covers the frame the blades stay out.
    arena.Simulate(1.6f);                                        // fold away and cool down
    Game::Pawn &victim = arena.SpawnPawn(1, {2.4f, 0.3f, 0.0f}); // alongside, on the right
    const float before = victim.GetHealth().CurrentHealth();
    int activeFrames = 0;
    for (int i = 0; i < 150; ++i) {
        Hold(arena, pawn, 1);
        // Counts just the frames in which the blades can grind, which leaves the swing out of the
        // expected damage.
        if (saw.CurrentBladesState() == Blades::Active) ++activeFrames;
    }
    const float dealt = before - victim.GetHealth().CurrentHealth();
    const float activeSeconds = activeFrames / 60.0f;
    ASSERT_GT(activeSeconds, 1.5f);
    EXPECT_NEAR(dealt, 5.0f * activeSeconds, 0.5f) << "Damage per second while out";
    // Damage over 5 per second gives the seconds of grinding, and 0.05 of durability goes with
    // each. Two seconds out deal 10 points and wear off 0.1. The margin allows for a step counted
    // on one side and not on the other.
    EXPECT_NEAR(1.0f - saw.Durability(), dealt * 0.05f / 5.0f, 0.0035f)
        << "DurabilityDecreaseRate per second of dealing damage, one report per step";
    EXPECT_EQ(pawn.GetHealth().CurrentHealth(), pawn.GetCar()->Data().MaxHealth());
}

TEST(SawBlade, WornOutBladesGoBackToThePoolWithTheirPickup) {
    SkillArena::Options options;
    // A full durability of 1 at 2 per second lasts 0.5 s. With the swing of 0.5 s that is about 60
    // frames, half of what the loop below allows.
    options.sawBlade = Record(0.5f, 2.0f); // half a second of grinding
    SkillArena arena(options);
    Game::Pawn &pawn = arena.SpawnPawn(0, {0.0f, 0.3f, 0.0f});
    Pickupables::Pickupable &pickup = arena.DropSawBladePickupOn(pawn);
    auto *saw = dynamic_cast<Skills::SawBlade *>(pawn.SkillManager().CurrentSkill());
    ASSERT_NE(saw, nullptr);
    Game::Pawn &victim = arena.SpawnPawn(1, {2.4f, 0.3f, 0.0f});
    int drops = 0;
    // The fourth callback reports a drop, so using the blades up is expected to reach the
    // interface as one.
    UI::SkillDelegates bundle(
        nullptr, nullptr, nullptr, [&drops] { ++drops; }, nullptr, nullptr);
    pawn.SkillManager().SetCurrentSkillDelegates(&bundle);

    for (int i = 0; i < 120 && !pawn.SkillManager().CanPickupSkill(); ++i) Hold(arena, pawn, 1);
    EXPECT_TRUE(pawn.SkillManager().CanPickupSkill()) << "used up, the slot is empty";
    EXPECT_EQ(drops, 1);
    // Pooling keeps the objects, so the pointers taken earlier can still be asked about after the
    // slot has let go of them.
    EXPECT_TRUE(arena.InPool(*saw));
    EXPECT_TRUE(arena.InPool(pickup));
    EXPECT_LT(victim.GetHealth().CurrentHealth(), victim.GetCar()->Data().MaxHealth());
}

TEST(SawBlade, DroppedOutTheyFoldAwayIntoTheirPickupReadyForTheNextCar) {
    SkillArena arena;
    Game::Pawn &pawn = arena.SpawnPawn(0, {0.0f, 0.3f, 0.0f});
    Pickupables::Pickupable &pickup = arena.DropSawBladePickupOn(pawn);
    auto *saw = dynamic_cast<Skills::SawBlade *>(pawn.SkillManager().CurrentSkill());
    ASSERT_NE(saw, nullptr);
    Hold(arena, pawn, 35);
    ASSERT_EQ(saw->CurrentBladesState(), Blades::Active);

    // Dropped while fully out, the blades skip the fold and its frames: they are Inactive as soon
    // as the call returns, with no cooldown, unlike blades folding back after a use.
    pawn.SkillManager().Drop(false);
    EXPECT_EQ(saw->CurrentBladesState(), Blades::Inactive);
    EXPECT_FALSE(ZoneOn(*saw));
    EXPECT_EQ(saw->Cooldown(), 0.0f) << "ready at once for whoever takes it";
    EXPECT_EQ(saw->CurrentState(), Skills::Skill::State::Inactive);
    EXPECT_FALSE(saw->GetGameObject()->ActiveSelf());
    EXPECT_EQ(saw->GetTransform()->Parent(), pickup.GetTransform()) << "back inside its pickup";
    EXPECT_TRUE(pickup.GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(pickup.GetTransform()->Parent(), nullptr) << "lying in the arena";
    EXPECT_TRUE(pawn.SkillManager().CanPickupSkill());
}

TEST(SawBlade, LevelUnloadTakesThemBackToThePools) {
    SkillArena arena;
    Game::Pawn &pawn = arena.SpawnPawn(0, {0.0f, 0.3f, 0.0f});
    Pickupables::Pickupable &pickup = arena.DropSawBladePickupOn(pawn);
    // Taken before the unload, since the slot cannot be relied on to name the skill afterwards.
    Skills::Skill *saw = pawn.SkillManager().CurrentSkill();
    ASSERT_NE(saw, nullptr);
    // Unloading the pawn returns three things: the skill, the pickup it came from and the pawn
    // itself.
    pawn.Unload();
    EXPECT_TRUE(arena.InPool(*saw));
    EXPECT_TRUE(arena.InPool(pickup));
    EXPECT_TRUE(arena.InPool(pawn));
}
