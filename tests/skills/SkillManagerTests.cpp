/*
 * Runs a skill manager without a pawn and checks what it reports to the controls, as strings in
 * one ordered log. The scene supplies a ram for the default slot and pooled test skills for the
 * current one; picking up, using, wearing out and dropping them calls back into two delegate
 * bundles that write the log. Nothing is logged until BindControls has handed the bundles over,
 * and a test that leaves that out plays a bot's pawn. Most checks compare the whole log, so the
 * entries made while setting up are cleared first.
 */
#include "combat/ForceHurtbox.h"
#include "content/SkillTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "pooling/PoolManager.h"
#include "skills/Ram.h"
#include "skills/SkillDelegates.h"
#include "skills/SkillManager.h"
#include "skills/TestSkill.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quorv::Zindar;
using SkillTests::TestSkill;
using State = Skills::Skill::State;

namespace {

// A skill manager outside any pawn: its ram on an object of its own, and a
// pool of test skills to pick up. The two bundles write what they hear into
// one log, prefixed with their slot.
class ManagerScene {
public:
    // The order counts: the template must exist before the pool manager is given it, and the ram
    // before SetAuthored hands it to the manager. OnPawnAwake follows with a null pawn, so these
    // tests cover only what works without one. The closing frame lets the new objects get past
    // their first update before a test begins.
    ManagerScene() {
        Engine::Log::SetQuiet(true);
        // The 1 is the cooldown in seconds: a use followed by 15 frames leaves 0.75 in the tests
        // below.
        _prefab = SkillTests::MakeTestSkillPrefab(1.0f);
        _template = _prefab->Asset(world)->GetComponent<TestSkill>();
        {
            Engine::World::ConstructionScope scope(world);
            pools = world.CreateGameObject("Pools")->AddComponent<Managers::PoolManager>();
            pools->SetPoolItems({_template});
            Engine::GameObject *holder = world.CreateGameObject("Holder");
            ram = Zindar::Content::SkillTemplates::BuildRam(world, holder->GetTransform(), nullptr,
                                                            std::make_shared<const Tuning::RamData>());
        }
        manager.SetAuthored(ram, nullptr);
        manager.OnPawnAwake(nullptr);
        world.RunFrames(1);
    }

    TestSkill &SpawnSkill() {
        TestSkill *skill = _template->Spawn<TestSkill>();
        world.RunFrames(1); // its first frame resets it
        return *skill;
    }

    // The callbacks are passed by position: end, start, tick, drop, durability, pickup. The slot
    // name is captured by value because the argument is gone after the call, while `this` is a
    // plain pointer, so a scene can't be copied or moved once built. Ticks are rounded to two
    // decimals to keep float noise out of the comparisons.
    UI::SkillDelegates MakeBundle(const std::string &slot) {
        return UI::SkillDelegates([this, slot] { log.push_back(slot + " end"); },
                                  [this, slot] { log.push_back(slot + " start"); },
                                  [this, slot](float c) { log.push_back(fmt::format("{} tick {:.2f}", slot, c)); },
                                  [this, slot] { log.push_back(slot + " drop"); },
                                  [this, slot](float d) { log.push_back(fmt::format("{} durability {}", slot, d)); },
                                  [this, slot](const Engine::Sprite *, float d, bool coolingDown) {
                                      // The sprite isn't logged, so "current pickup 1 true" means
                                      // full durability and a cooldown still running.
                                      log.push_back(fmt::format("{} pickup {} {}", slot, d, coolingDown));
                                  });
    }

    // The controls taking this manager's pawn as target.
    void BindControls() {
        // Binding writes no entry of its own: the pickup test binds without clearing the log and
        // still finds the pickup as its only line.
        manager.SetDefaultSkillDelegates(&defaultBundle);
        manager.SetCurrentSkillDelegates(&currentBundle);
        manager.InitializeDefaultSkillActions();
    }

    // Pool 0 is the one for the test skill, the single item the manager was given.
    bool InPool(const TestSkill &skill) const {
        return !skill.GetGameObject()->ActiveSelf() && pools->GetPool(0)->Queue().Contains(skill.GetGameObject());
    }

    // Declared before the world and so destroyed after it; the prefab outlives the objects spawned
    // from it.
    std::unique_ptr<Engine::Prefab> _prefab;
    Engine::World world;
    Managers::PoolManager *pools = nullptr;
    Skills::Ram *ram = nullptr;
    Game::SkillManager manager;
    std::vector<std::string> log;
    // The manager is given the addresses of both bundles, so they live as long as the scene.
    // OnPawnDespawned empties callbacks in these very objects, which the last test reads back.
    UI::SkillDelegates defaultBundle = MakeBundle("default");
    UI::SkillDelegates currentBundle = MakeBundle("current");

private:
    TestSkill *_template = nullptr;
};

using Log = std::vector<std::string>;

} // namespace

TEST(SkillManager, ABotPawnsPickupOnlyFillsTheSlotAndActivatesTheSkill) {
    ManagerScene scene;
    TestSkill &skill = scene.SpawnSkill();
    ASSERT_TRUE(scene.manager.CanPickupSkill());
    scene.manager.PickupSkill(&skill);
    EXPECT_FALSE(scene.manager.CanPickupSkill());
    EXPECT_EQ(scene.manager.CurrentSkill(), &skill);
    EXPECT_EQ(skill.CurrentState(), State::Active);
    // Neither bundle is set here, so both calls have to cope with absent controls and still use
    // the skill once.
    scene.manager.UseCurrentSkill();
    scene.manager.Update();
    EXPECT_EQ(skill.uses, 1);
    EXPECT_TRUE(scene.log.empty());
}

TEST(SkillManager, PickupReportsTheSkillAndADroppedSkillResumesItsCooldown) {
    ManagerScene scene;
    scene.BindControls();
    TestSkill &skill = scene.SpawnSkill();
    scene.manager.PickupSkill(&skill);
    EXPECT_EQ(scene.log, (Log{"current pickup 1 false"}));
    scene.manager.UseCurrentSkill();
    scene.world.RunFrames(15);
    ASSERT_NEAR(skill.Cooldown(), 0.75f, 1e-3f);

    scene.manager.Drop(false);
    EXPECT_TRUE(scene.manager.CanPickupSkill());
    EXPECT_EQ(skill.CurrentState(), State::Inactive);
    // Half a second passes while the skill is inactive; a countdown still running would show 0.25
    // below.
    scene.world.RunFrames(30);
    EXPECT_NEAR(skill.Cooldown(), 0.75f, 1e-3f) << "a dropped skill keeps its cooldown";

    scene.log.clear();
    scene.manager.PickupSkill(&skill);
    EXPECT_EQ(scene.log, (Log{"current pickup 1 true"})) << "picked up while cooling down";
    // Another 0.25 s comes off the 0.75 that was kept, which leaves 0.5.
    scene.world.RunFrames(15);
    EXPECT_NEAR(skill.Cooldown(), 0.5f, 1e-3f) << "the countdown resumes where it stopped";
}

TEST(SkillManager, DropWithoutDespawnTellsTheControlsAndForgetsTheSkill) {
    ManagerScene scene;
    scene.BindControls();
    TestSkill &skill = scene.SpawnSkill();
    scene.manager.PickupSkill(&skill);
    skill.WriteDurability(0.5f);
    scene.log.clear();

    scene.manager.Drop(false);
    EXPECT_EQ(scene.log, (Log{"current drop"}));
    EXPECT_EQ(scene.manager.CurrentSkill(), nullptr);
    EXPECT_TRUE(skill.GetGameObject()->ActiveSelf()) << "without a pickup it stays where it is";
    // Writing durability and ending a cooldown are both reported while a skill is held, so silence
    // here shows that its callbacks were detached by the drop.
    skill.WriteDurability(0.25f);
    skill.EndCooldown();
    EXPECT_EQ(scene.log.size(), 1u) << "the dropped skill no longer reaches the controls";

    // Both forms of the drop are tried, since each has to check for an empty slot.
    scene.manager.Drop(false);
    scene.manager.Drop(true);
    EXPECT_EQ(scene.log.size(), 1u) << "an empty slot drops nothing";
}

TEST(SkillManager, DropWithDespawnReturnsTheSkillAndReportsTheDropOnce) {
    ManagerScene scene;
    scene.BindControls();
    TestSkill &skill = scene.SpawnSkill();
    scene.manager.PickupSkill(&skill);
    // Worn to 0.5 first, so that reading 1 after the drop proves the reset. That reset isn't in
    // the log, because the skill's callbacks are gone before it happens.
    skill.WriteDurability(0.5f);
    scene.log.clear();

    scene.manager.Drop(true);
    EXPECT_EQ(scene.log, (Log{"current drop"})) << "told by the pool's despawn callback, the skill's own are cleared";
    EXPECT_TRUE(scene.InPool(skill));
    EXPECT_EQ(skill.Durability(), 1.0f);
    EXPECT_TRUE(scene.manager.CanPickupSkill());
}

TEST(SkillManager, AUsedUpSkillEmptiesTheSlot) {
    ManagerScene scene;
    scene.BindControls();
    TestSkill &skill = scene.SpawnSkill();
    scene.manager.PickupSkill(&skill);
    scene.log.clear();

    // Reaching zero sends the skill back to the pool from within this write, while its callbacks
    // are still bound. That is why the reset to durability 1 is logged here and not after
    // Drop(true). The drop comes last, so the controls hear of the empty slot after everything
    // else.
    skill.WriteDurability(0.0f);
    EXPECT_EQ(scene.log,
              (Log{"current durability 0", "current end", "current durability 1", "current end", "current drop"}));
    EXPECT_TRUE(scene.InPool(skill));
    EXPECT_TRUE(scene.manager.CanPickupSkill());
}

TEST(SkillManager, ASkillDroppedEarlierLeavesTheNextOneAloneWhenItDespawns) {
    ManagerScene scene;
    scene.BindControls();
    TestSkill &first = scene.SpawnSkill();
    TestSkill &second = scene.SpawnSkill();
    scene.manager.PickupSkill(&first);
    // This drop must also detach the manager from the first skill's despawn. Otherwise the Despawn
    // below would empty the slot that by then holds the second skill.
    scene.manager.Drop(false);
    scene.manager.PickupSkill(&second);
    scene.log.clear();

    first.Despawn(); // e.g. its pickup went back to the pool at level end
    EXPECT_EQ(scene.manager.CurrentSkill(), &second);
    EXPECT_TRUE(scene.log.empty());
}

TEST(SkillManager, UpdateTicksTheDefaultSlotAndTheCurrentOneOnlyWhenFilled) {
    ManagerScene scene;
    scene.BindControls();
    scene.log.clear();
    scene.manager.Update();
    // The default slot ticks even with no cooldown running, as 0.00; the empty current slot stays
    // silent.
    EXPECT_EQ(scene.log, (Log{"default tick 0.00"}));

    TestSkill &skill = scene.SpawnSkill();
    scene.manager.PickupSkill(&skill);
    // No frame runs between this use and the Update, so the current slot still shows the full 1.00
    // and can't be mistaken for the default one.
    scene.manager.UseCurrentSkill();
    scene.log.clear();
    scene.manager.Update();
    EXPECT_EQ(scene.log, (Log{"default tick 0.00", "current tick 1.00"}));
}

TEST(SkillManager, PawnSpawnArmsTheRamAndDespawnUnbindsTheControls) {
    ManagerScene scene;
    scene.BindControls();
    scene.log.clear();
    Engine::Collider *zone = scene.ram->RamHurtbox()->Collider();
    ASSERT_NE(zone, nullptr);
    // Switched on by hand so that the check after the spawn proves something: the zone has to be
    // turned off by OnPawnSpawned.
    zone->SetEnabled(true);

    scene.manager.OnPawnSpawned();
    EXPECT_EQ(scene.log, (Log{"default end"}));
    EXPECT_EQ(scene.ram->CurrentState(), State::Active);
    EXPECT_FALSE(zone->Enabled()) << "the ram's zone is off until a dash";

    scene.manager.UseDefaultSkill();
    EXPECT_TRUE(scene.ram->IsRamming());
    EXPECT_TRUE(zone->Enabled());
    // Still the full second, as no frame has run since the dash began.
    EXPECT_FLOAT_EQ(scene.ram->Cooldown(), 1.0f);

    TestSkill &skill = scene.SpawnSkill();
    scene.manager.PickupSkill(&skill);
    scene.log.clear();
    scene.manager.OnPawnDespawned();
    EXPECT_EQ(scene.log, (Log{"current drop"})) << "the pickup skill falls out";
    EXPECT_EQ(skill.CurrentState(), State::Inactive);
    // A cleared callback tests as false, so the chain is false only if all four of these are
    // empty.
    EXPECT_FALSE(scene.defaultBundle.onCooldownTick || scene.defaultBundle.onCooldownEnd ||
                 scene.currentBundle.onPickup || scene.currentBundle.onDurabilityChanged)
        << "the bundles are cleared";
    EXPECT_TRUE(scene.currentBundle.onDrop) << "all but the drop callback";

    scene.log.clear();
    // With the controls bound, this call would log "default tick 0.00", as in the tick test; the
    // EndCooldown after it tries the ram's own callbacks in the same way.
    scene.manager.Update();
    scene.ram->EndCooldown();
    EXPECT_TRUE(scene.log.empty()) << "and forgotten, the ram's callbacks with them";
}
