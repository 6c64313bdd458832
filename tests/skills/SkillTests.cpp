/*
 * Checks how a pooled skill reports and keeps its cooldown and durability. Tests build their own
 * SkillWorld, take a skill from its single pool with Spawn, change it through TestSkill's opened
 * writes, and let frames run to move time. Record turns the three callbacks into strings in one
 * log, so a comparison covers the order of the reports as well as their number.
 */
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "pooling/PoolManager.h"
#include "skills/SkillData.h"
#include "skills/TestSkill.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Quorv::Zindar;
using SkillTests::TestSkill;
using State = Skills::Skill::State;

namespace {

// A world whose only pool holds test skills with a record cooldown of the
// test's choice.
class SkillWorld {
public:
    // The template component comes from the prefab's asset in this world and is what the pool is
    // filled from, so it has to exist before SetPoolItems. The construction scope stays open over
    // both the creation of the manager and the setting of its items.
    explicit SkillWorld(float recordCooldown = 1.0f) {
        Engine::Log::SetQuiet(true);
        _prefab = SkillTests::MakeTestSkillPrefab(recordCooldown);
        _template = _prefab->Asset(world)->GetComponent<TestSkill>();
        Engine::World::ConstructionScope scope(world);
        pools = world.CreateGameObject("Pools")->AddComponent<Managers::PoolManager>();
        pools->SetPoolItems({_template});
    }

    // A fresh skill from the pool, past its first frame.
    TestSkill &Spawn() {
        TestSkill *skill = _template->Spawn<TestSkill>();
        world.RunFrames(1);
        return *skill;
    }

    // The callbacks keep a reference to the log, so it must live as long as they can fire. A whole
    // float is printed without decimals: 1.0f gives "durability 1".
    static void Record(TestSkill &skill, std::vector<std::string> &log) {
        skill.SetOnCooldownEnd([&log] { log.push_back("end"); });
        skill.SetOnCooldownStart([&log] { log.push_back("start"); });
        skill.SetOnDurabilityChanged([&log](float d) { log.push_back(fmt::format("durability {}", d)); });
    }

    // Asks for both signs of a return, an inactive object and a place in the queue, since either
    // alone could hold for a skill that was not properly handed back.
    bool InPool(const TestSkill &skill) const {
        return !skill.GetGameObject()->ActiveSelf() && pools->GetPool(0)->Queue().Contains(skill.GetGameObject());
    }

    // Declared before the world so that it is destroyed after it: the template and the pool's
    // copies go first, the prefab they came from last.
    std::unique_ptr<Engine::Prefab> _prefab;
    Engine::World world;
    Managers::PoolManager *pools = nullptr;

private:
    TestSkill *_template = nullptr;
};

struct CallbackCase {
    const char *meaning;
    float recordCooldown;
    std::function<void(TestSkill &)> act;
    std::vector<std::string> expected;
};

} // namespace

TEST(Skill, CallbacksFireInTheirOrder) {
    // The expected lists hold the whole log, so an extra report fails a case just as a lacking one
    // does. For the write of -0.5, the clamp gives "durability 0", and the despawn it sets off
    // adds the same three entries as a plain Despawn.
    const std::vector<CallbackCase> cases = {
        {"a use with a record cooldown of 0 ends it at once, then starts it",
         0.0f,
         [](TestSkill &s) { s.Use(); },
         {"end", "start"}},
        {"a use with a cooldown only starts it", 1.0f, [](TestSkill &s) { s.Use(); }, {"start"}},
        {"ending a cooldown that is already 0 still reports", 1.0f, [](TestSkill &s) { s.EndCooldown(); }, {"end"}},
        {"a despawn reports the end before and after the reset",
         1.0f,
         [](TestSkill &s) { s.Despawn(); },
         {"end", "durability 1", "end"}},
        {"a durability of -0.5 reports 0, then the despawn follows",
         1.0f,
         [](TestSkill &s) { s.WriteDurability(-0.5f); },
         {"durability 0", "end", "durability 1", "end"}},
        {"a durability of 1.7 reports 1", 1.0f, [](TestSkill &s) { s.WriteDurability(1.7f); }, {"durability 1"}},
        {"a positive cooldown write reports nothing", 1.0f, [](TestSkill &s) { s.WriteCooldown(2.0f); }, {}},
        {"a drop clears the callbacks first",
         1.0f,
         [](TestSkill &s) {
             // The two calls after the drop would log "end" and "durability 0.5" if a callback
             // were still set, so the empty list proves that they were cleared.
             s.Drop();
             s.EndCooldown();
             s.WriteDurability(0.5f);
         },
         {}},
    };
    for (const CallbackCase &c : cases) {
        // Each case gets a world of its own, because the record cooldown is fixed when the prefab
        // is made and a despawn or drop leaves the skill changed.
        SkillWorld scene(c.recordCooldown);
        TestSkill &skill = scene.Spawn();
        skill.SetState(State::Active);
        std::vector<std::string> log;
        // Recording starts after the spawn and the activation, so the log holds only what the
        // case's own action causes.
        SkillWorld::Record(skill, log);
        c.act(skill);
        EXPECT_EQ(log, c.expected) << c.meaning;
    }
}

TEST(Skill, CooldownCountsDownOnlyWhileActiveAndEndsInTheFrameItRunsOut) {
    SkillWorld scene;
    TestSkill &skill = scene.Spawn();
    std::vector<std::string> log;
    SkillWorld::Record(skill, log);
    skill.SetState(State::Active);
    skill.Use();
    EXPECT_FLOAT_EQ(skill.Cooldown(), 1.0f);

    // A frame is a sixtieth of a second here, so 30 frames take 0.5 off the cooldown of 1.
    scene.world.RunFrames(30);
    EXPECT_NEAR(skill.Cooldown(), 0.5f, 1e-3f);
    skill.Use();
    EXPECT_EQ(skill.uses, 1) << "a use while cooling down does nothing";
    EXPECT_NEAR(skill.Cooldown(), 0.5f, 1e-3f) << "and does not restart the cooldown";

    skill.SetState(State::Inactive);
    // Sixty frames are a full second, twice what is left, so a countdown that ignored the state
    // would reach 0 here.
    scene.world.RunFrames(60);
    EXPECT_NEAR(skill.Cooldown(), 0.5f, 1e-3f) << "an inactive skill keeps its remaining cooldown";

    skill.SetState(State::Active);
    // 29 frames leave about 0.5 - 29/60 = 0.017, a single frame's worth. The two frames that
    // follow cross zero even if rounding leaves a tiny rest after the first.
    scene.world.RunFrames(29);
    EXPECT_GT(skill.Cooldown(), 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    scene.world.RunFrames(2);
    EXPECT_EQ(skill.Cooldown(), 0.0f) << "never negative";
    EXPECT_EQ(log, (std::vector<std::string>{"start", "end"})) << "the end is reported once, as it runs out";
    scene.world.RunFrames(5);
    EXPECT_EQ(log.size(), 2u) << "a ready skill's frames report nothing";
}

TEST(Skill, DurabilityIsClampedAndZeroUsesTheSkillUp) {
    SkillWorld scene;
    TestSkill &skill = scene.Spawn();
    skill.WriteDurability(1.7f);
    EXPECT_EQ(skill.Durability(), 1.0f);
    skill.WriteDurability(0.4f);
    EXPECT_FLOAT_EQ(skill.Durability(), 0.4f);
    EXPECT_TRUE(skill.GetGameObject()->ActiveSelf());

    // No frame runs between this write and the check, so the return to the pool has to happen
    // inside the write itself.
    skill.WriteDurability(-0.5f);
    EXPECT_TRUE(scene.InPool(skill)) << "used up: back to the pool at once";
}

TEST(Skill, ADespawnedSkillComesBackFresh) {
    SkillWorld scene;
    TestSkill &skill = scene.Spawn();
    skill.SetState(State::Active);
    skill.Use();
    skill.WriteDurability(0.3f);
    std::vector<std::string> log;
    SkillWorld::Record(skill, log);
    skill.Despawn();
    ASSERT_TRUE(scene.InPool(skill));
    // Drops the despawn's own reports, so an entry found at the end can only come from a callback
    // that outlived the return to the pool.
    log.clear();

    TestSkill &again = scene.Spawn();
    ASSERT_EQ(&again, &skill) << "the pool hands out the same instance";
    EXPECT_EQ(again.Durability(), 1.0f);
    EXPECT_EQ(again.Cooldown(), 0.0f);
    // The use finds a cooldown of 0 and so really starts one, and the write really changes the
    // durability. Both would be logged if the old callbacks were still in place.
    again.Use();
    again.WriteDurability(0.5f);
    EXPECT_TRUE(log.empty()) << "the despawn cleared the callbacks";
}

TEST(Skill, DropDeactivatesAndFreesTheSkillButKeepsWhatIsLeft) {
    SkillWorld scene;
    TestSkill &skill = scene.Spawn();
    skill.SetState(State::Active);
    skill.Use();
    skill.WriteDurability(0.6f);
    scene.world.RunFrames(15);
    // About 0.75 is left after 15 of 60 frames. The value is read instead of computed, so the
    // later comparison only asks whether the drop froze it; a running cooldown would be near 0.5
    // by then.
    const float cooldown = skill.Cooldown();

    skill.Drop();
    EXPECT_EQ(skill.CurrentState(), State::Inactive);
    EXPECT_EQ(skill.CurrentOwner(), nullptr);
    scene.world.RunFrames(15);
    EXPECT_FLOAT_EQ(skill.Durability(), 0.6f);
    EXPECT_FLOAT_EQ(skill.Cooldown(), cooldown);
}
