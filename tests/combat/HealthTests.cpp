/*
 * Exercises Health from the outside: AddDamage queues a damage, FixedUpdate applies what is
 * queued, and the outcome is read from the callbacks, the current health and the dealers' credit
 * in the match standings. HealthRecorder turns the callbacks into text lines, so comparing one
 * list checks content and order together. The HealthTest cases run inside a started match, because
 * credit is looked up on its players; the ShieldPoolTest cases need a world with a pool instead,
 * because there a shield is spawned and returned. Reset has to come first on a new Health, as it
 * sets the caps and fills the health.
 */
#include "combat/Health.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "pooling/PoolManager.h"
#include "skills/Shield.h"
#include "support/MatchTestContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zindar::Testing;
using Quorv::Zindar::Game::Damage;
using Quorv::Zindar::Game::Health;
using Quorv::Zindar::Skills::Shield;
using Source = Damage::Source;
using Events = std::vector<std::string>;

namespace {

// std::to_string writes six decimals, so 70 becomes "70.000000", loses its zeros to "70." and then
// its point to "70". The point stops the search, so the zeros of "100" survive. Values that differ
// only past the sixth decimal read the same.
std::string Number(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// Records every callback of a health as a line, so order is part of the check.
struct HealthRecorder {
    // The callbacks capture `this`, so a recorder must stay at one address and still exist
    // whenever the health calls back.
    explicit HealthRecorder(Health &health) {
        health.SetOnHealthChanged([this](float h) { events.push_back("health " + Number(h)); });
        health.SetOnHealthDepleted([this] {
            events.push_back("depleted");
            // The hook runs after the line is written, so whatever it adds to the events follows
            // "depleted".
            if (onDepleted) onDepleted();
        });
        health.SetOnArmorChanged([this](float a) {
            armor = a;
            events.push_back("armor " + Number(a));
        });
        health.SetOnArmorDestroyed([this] { events.push_back("armorDestroyed"); });
        health.SetOnArmorPickup([this] { events.push_back("armorPickup"); });
        health.SetOnKilled([this](int killer, Source source) {
            const int sourceValue = static_cast<int>(source);
            events.push_back("killed " + std::to_string(killer) + " " + std::to_string(sourceValue));
            if (onKilled) onKilled();
        });
    }
    Events events;
    // Kept apart from the events, so the last armor value survives a clear of the list.
    float armor = 0.0f;
    std::function<void()> onDepleted;
    std::function<void()> onKilled;
};

// A running match with four participants, so damage credits land in the
// standings, and a fresh 100/50 health.
class HealthTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the health exists by the time the recorder hooks
    // into it. Reset raises callbacks of its own; without the clear after it a test's list would
    // start with "health 100", "armor 0" and "armorDestroyed".
    HealthTest() : recorder(health) {
        context.StartMatch();
        health.Reset(100.0f, 50.0f);
        recorder.events.clear();
    }

    float Dealt(int id) const { return context.Player(id)->DamageDealt(); }
    // Only queues the damage: no health is lost and no callback comes before Step.
    void Hit(int dealer, Source source, float value) { health.AddDamage(Damage(dealer, source, value)); }
    void Step() { health.FixedUpdate(); }
    Events &events() { return recorder.events; }

    MatchTestContext context;
    Health health;
    HealthRecorder recorder;
};

} // namespace

// The shield scales the damage, the armor takes its share, and the rest reaches the health. In the
// last case 50 x 0.5 leaves 25, the armor absorbs 20, and 5 lands: health 95, credit 5. Damage
// that the armor outlasts is credited in full (5 against 20 armor credits 5), while armor that
// breaks earns the dealer nothing for its own share.
TEST_F(HealthTest, DamageGoesThroughShieldThenArmorThenHealth) {
    struct Case {
        float armor, reduction, damage;
        float armorAfter, healthAfter, credited;
        Events events;
        const char *meaning;
    };
    const Case cases[] = {
        {0, 0, 30, 0, 70, 30, {"health 70"}, "no armor: health takes it all"},
        {20, 0, 5, 15, 100, 5, {"armor 15"}, "armor absorbs it whole, health untouched"},
        {20,
         0,
         20,
         0,
         100,
         0,
         {"armor 0", "armorDestroyed", "health 100"},
         "exactly the armor: it breaks, health rewritten unchanged, nothing credited"},
        {20,
         0,
         50,
         0,
         70,
         30,
         {"armor 0", "armorDestroyed", "health 70"},
         "armor breaks: only the part past it is credited"},
        {0, 0.5f, 40, 0, 80, 20, {"health 80"}, "a half shield halves the damage and the credit"},
        {20, 0.5f, 50, 0, 95, 5, {"armor 0", "armorDestroyed", "health 95"}, "the shield acts before the armor"},
    };
    Engine::GameObject *shieldObject = context.world.CreateGameObject("Shield");
    // One shield serves all the cases; its reduction is set again before each pickup.
    auto *shield = shieldObject->AddComponent<Shield>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        // A new Health for each case keeps armor and shield from carrying over. The fixture
        // supplies just the match here.
        Health h;
        HealthRecorder r(h);
        h.Reset(100.0f, 50.0f);
        if (c.armor > 0) h.TryPickupArmor(c.armor);
        if (c.reduction > 0) {
            shield->SetData(Quorv::Zindar::Tuning::ShieldData(10.0f, c.reduction));
            h.PickupShield(shield);
        }
        // Drops the lines of the setup, such as the armor pickup, so the list holds this damage
        // alone.
        r.events.clear();
        // The match is shared by the cases and its credits add up, so only the difference belongs
        // to this case.
        const float before = Dealt(1);
        h.AddDamage(Damage(1, Source::Ram, c.damage));
        h.FixedUpdate();
        EXPECT_EQ(r.events, c.events);
        EXPECT_FLOAT_EQ(r.armor, c.armorAfter);
        EXPECT_FLOAT_EQ(h.CurrentHealth(), c.healthAfter);
        EXPECT_FLOAT_EQ(Dealt(1) - before, c.credited);
    }
}

// The pair of dealer and source is what counts as a duplicate: the same dealer's cannon and
// another dealer's ram both get through. The health goes 100 - 10 = 90, then 85, then 78, and
// dealer 1 is credited 10 + 5 = 15.
TEST_F(HealthTest, OneDamagePerDealerAndSourceInAStepInArrivalOrder) {
    Hit(1, Source::Ram, 10);
    Hit(1, Source::Ram, 40); // same dealer and source: dropped although larger
    Hit(1, Source::Cannon, 5);
    Hit(2, Source::Ram, 7);
    Step();
    EXPECT_EQ(events(), (Events{"health 90", "health 85", "health 78"}));
    EXPECT_FLOAT_EQ(Dealt(1), 15.0f);
    EXPECT_FLOAT_EQ(Dealt(2), 7.0f);

    events().clear();
    Hit(1, Source::Ram, 40); // a new step takes the same dealer and source again
    Step();
    EXPECT_EQ(events(), (Events{"health 38"}));
}

// The first hit leaves 10 health, so the 25 that follows is lethal and ends at -15. Its dealer is
// credited the full 25, not just the 10 that were left. The queued 5 after it changes neither the
// health nor the standings.
TEST_F(HealthTest, TheFirstLethalDamageKillsAndTheRestOfTheStepIsDiscarded) {
    Hit(3, Source::Cannon, 90);
    Step();
    events().clear();
    // The pawn despawns in the depletion callback, the kill is registered in
    // the killed callback: the credit must land between the two.
    recorder.onDepleted = [this] { events().push_back("dealt " + Number(Dealt(2))); };
    // Both hooks write into the same list as the callbacks, which fixes the moment of the credit:
    // "dealt 0" at the depletion, "dealt 25" at the kill.
    recorder.onKilled = [this] { events().push_back("dealt " + Number(Dealt(2))); };

    Hit(2, Source::Ram, 25);
    Hit(1, Source::MachineGun, 5);
    Step();
    EXPECT_EQ(events(), (Events{"health -15", "depleted", "dealt 0", "killed 2 2", "dealt 25"}));
    EXPECT_FLOAT_EQ(health.CurrentHealth(), -15.0f) << "no lower bound";
    EXPECT_FLOAT_EQ(Dealt(1), 0.0f) << "a damage after the lethal one is not applied";

    events().clear();
    Hit(1, Source::MachineGun, 5);
    Step();
    EXPECT_TRUE(events().empty()) << "a dead pawn takes nothing until its next mount";

    // Reset is what brings a dead health back: the same hit that was ignored above now takes 5.
    health.Reset(100.0f, 50.0f);
    events().clear();
    Hit(1, Source::MachineGun, 5);
    Step();
    EXPECT_EQ(events(), (Events{"health 95"}));
}

// Dealer -1 stands for no player. The killed callback still comes, with -1 as the killer, but no
// participant's standing gains any credit.
TEST_F(HealthTest, AnArenaHazardKillsForNobody) {
    Hit(-1, Source::Environment, 150);
    Step();
    EXPECT_EQ(events().back(), "killed -1 -1");
    for (int id = 0; id < context.manager->PlayerCount(); ++id) EXPECT_FLOAT_EQ(Dealt(id), 0.0f);
}

// Reset reports "armorDestroyed" even though no armor was held. The hit queued before it is taken
// from the new maximum: 150 - 10 = 140.
TEST_F(HealthTest, ResetMountsNewCapsAtFullHealthWithoutArmorAndKeepsPendingDamages) {
    Hit(1, Source::Ram, 10);
    health.Reset(150.0f, 80.0f);
    EXPECT_EQ(events(), (Events{"health 150", "armor 0", "armorDestroyed"}));
    events().clear();
    Step();
    EXPECT_EQ(events(), (Events{"health 140"}));
    EXPECT_TRUE(health.TryPickupArmor(100.0f));
    EXPECT_FLOAT_EQ(recorder.armor, 80.0f) << "the new armor cap";
}

// A pickup that would overshoot is cut to the cap and still counts as taken: 95 + 30 gives 100,
// armor 40 + 30 gives 50. Only a value already at its cap refuses, and then no callback is raised.
TEST_F(HealthTest, PickupsFillUpToTheCapAndAreRefusedWhenFull) {
    struct Case {
        bool armor; // else health
        float start, value;
        bool taken;
        Events events;
        const char *meaning;
    };
    const Case cases[] = {
        {false, 95, 30, true, {"health 100"}, "repair capped at the maximum"},
        {false, 100, 30, false, {}, "full health: refused, no callback"},
        {true, 40, 30, true, {"armor 50", "armorPickup"}, "armor capped, then the pickup callback"},
        {true, 50, 30, false, {}, "full armor: refused"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        Health h;
        HealthRecorder r(h);
        h.Reset(100.0f, 50.0f);
        if (c.armor) h.TryPickupArmor(c.start);
        // Reset starts at full health, so a lower start is reached through damage: 5 points for a
        // start of 95. Armor starts at 0 and is picked up instead.
        if (!c.armor && c.start < 100) {
            h.AddDamage(Damage(1, Source::Ram, 100 - c.start));
            h.FixedUpdate();
        }
        r.events.clear();
        const bool taken = c.armor ? h.TryPickupArmor(c.value) : h.TryPickupHealth(c.value);
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(r.events, c.events);
    }
}

namespace {

// A bare world whose pool manager pools shields.
class ShieldPoolTest : public ::testing::Test {
protected:
    ShieldPoolTest()
        : _prefab("Shield", [](Engine::World &world, Engine::Transform *parent) {
              Engine::GameObject *root = world.CreateGameObject("Shield", parent);
              auto *shield = root->AddComponent<Shield>();
              shield->SetId(0);
              shield->SetData(Quorv::Zindar::Tuning::ShieldData(10.0f, 0.5f));
              return root;
          }) {
        Engine::World::ConstructionScope scope(world);
        using Quorv::Zindar::Managers::PoolManager;
        auto *pools = world.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        // The pool gets the same template that the tests later spawn from; a shield can then go
        // back to its pool on Despawn.
        pools->SetPoolItems({_prefab.Asset(world)->GetComponent<Shield>()});
        shieldTemplate = _prefab.Asset(world)->GetComponent<Shield>();
    }

    Engine::World world;
    Shield *shieldTemplate = nullptr;

private:
    Engine::Prefab _prefab;
};

} // namespace

// With a reduction of 0.5 the first 40 costs 20 and leaves 80. After the despawn the second 40
// counts whole and leaves 40. The health learns of the end through the shield's despawn callback,
// so it has to own that callback while it holds the shield.
TEST_F(ShieldPoolTest, AShieldProtectsUntilItReturnsToItsPool) {
    Health health;
    health.Reset(100.0f, 50.0f);
    Shield *shield = shieldTemplate->Spawn<Shield>();
    bool earlierCallback = false;
    shield->SetOnDespawn([&] { earlierCallback = true; });
    ASSERT_TRUE(health.CanPickupShield());
    EXPECT_TRUE(health.PickupShield(shield));
    EXPECT_FALSE(health.CanPickupShield());

    health.AddDamage(Damage(1, Source::Ram, 40));
    health.FixedUpdate();
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 80.0f);

    shield->Despawn(); // its time ran out
    EXPECT_FALSE(earlierCallback) << "the health replaces the shield's despawn callback";
    EXPECT_TRUE(health.CanPickupShield());
    health.AddDamage(Damage(1, Source::Ram, 40));
    health.FixedUpdate();
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 40.0f) << "no reduction once the shield is gone";
}

TEST_F(ShieldPoolTest, APawnDespawnReturnsItsShield) {
    Health health;
    health.Reset(100.0f, 50.0f);
    Shield *shield = shieldTemplate->Spawn<Shield>();
    health.PickupShield(shield);
    // The health gives the shield up on its own here: the test never calls Despawn on it.
    health.OnPawnDespawned();
    EXPECT_FALSE(shield->GetGameObject()->ActiveSelf()) << "back in its pool";
    EXPECT_TRUE(health.CanPickupShield());
    health.OnPawnDespawned(); // nothing held: nothing to return twice
    EXPECT_EQ(shieldTemplate->Spawn<Shield>(), shield) << "handed out again, exactly once";
}
