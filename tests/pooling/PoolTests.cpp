/*
 * Exercises object pooling with a small Crate built by a prefab. Spawning from the template takes
 * the longest-waiting instance from the queue or makes one if the queue is empty; despawning
 * switches the instance off and puts it back under the pool's container. Crates write their
 * enable, disable and spawn steps into a journal owned by the fixture, which the ordering tests
 * clear and then compare. The parameterized tests cover TopUp, which fills the queue ahead of need
 * from the highest number of instances out at once.
 */
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "pooling/PoolManager.h"
#include "pooling/PoolObject.h"
#include "pooling/PoolObjectMarker.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

using namespace Quorv::Zindar;

namespace {

// Records its own life cycle. The journal is borrowed and must be set before the first enable or
// disable, since both write through it.
class Crate : public Pooling::PoolObject {
public:
    void Awake() override {
        // The position is read when the callback runs, not when it is set, so the entry tells
        // where the crate was placed by then. std::to_string prints six decimals: x = 3 gives
        // "spawn:3.000000".
        SetOnSpawn([this] { journal->push_back("spawn:" + std::to_string(GetTransform()->Position().x)); });
    }
    void OnEnable() override { journal->push_back("enable"); }
    void OnDisable() override { journal->push_back("disable"); }
    std::vector<std::string> *journal = nullptr;
};

class PoolFixture : public ::testing::Test {
protected:
    // Declared before the world, and so destroyed after it: a crate switched off while the world
    // ends can still write here.
    std::vector<std::string> journal;
    Engine::World world;
    // The id set here is the one CratePool looks up, and every instance shares the fixture's
    // journal.
    Engine::Prefab crate{"Crate", [this](Engine::World &world, Engine::Transform *parent) {
                             Engine::GameObject *root = world.CreateGameObject("Crate", parent);
                             Crate *c = root->AddComponent<Crate>();
                             c->SetId(0);
                             c->journal = &journal;
                             return root;
                         }};
    Managers::PoolManager *manager = nullptr;
    Crate *templ = nullptr;

    void SetUp() override {
        templ = crate.Asset(world)->GetComponent<Crate>();
        // The manager is added and given its items while this scope is open; it closes when SetUp
        // returns.
        Engine::World::ConstructionScope scope(world);
        manager = world.CreateGameObject("PoolManager")->AddComponent<Managers::PoolManager>();
        manager->SetPoolItems({templ});
    }
    const Pooling::Pool &CratePool() { return *manager->GetPool(0); }
};

} // namespace

TEST_F(PoolFixture, EmptyPoolMakesAnInstanceAndAReturnedOneComesBackReactivated) {
    Crate *first = templ->Spawn<Crate>();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, templ);
    EXPECT_TRUE(first->GetGameObject()->ActiveInHierarchy());
    first->Despawn();
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    EXPECT_EQ(first->GetTransform()->Parent(), CratePool().Transform());
    EXPECT_EQ(CratePool().Transform()->GetGameObject()->Name(), "Crate_instances");
    EXPECT_EQ(CratePool().Transform()->Parent(), manager->GetTransform());
    Crate *again = templ->Spawn<Crate>();
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(again->GetGameObject()->GetScene(), world.Scenes().ActiveScene()) << "no parent: the active scene";
}

TEST_F(PoolFixture, QueueHandsOutTheLongestWaitingFirst) {
    Crate *a = templ->Spawn<Crate>();
    Crate *b = templ->Spawn<Crate>();
    Crate *c = templ->Spawn<Crate>();
    // Returned in the order a, b, c and expected back in that order; a stack would hand out c
    // first.
    a->Despawn();
    b->Despawn();
    c->Despawn();
    EXPECT_EQ(templ->Spawn<Crate>(), a);
    EXPECT_EQ(templ->Spawn<Crate>(), b);
    EXPECT_EQ(templ->Spawn<Crate>(), c);
    EXPECT_NE(templ->Spawn<Crate>(), c) << "empty again: a fourth instance is made";
}

TEST_F(PoolFixture, SpawnActivatesBeforePlacementAndCallsOnSpawnLast) {
    // Leaves one used instance at x = 7 in the queue; clearing the journal then drops what making
    // it wrote.
    templ->Spawn<Crate>(glm::vec3(7, 0, 0), glm::quat(1, 0, 0, 0))->Despawn();
    journal.clear();
    Crate *reused = templ->Spawn<Crate>(glm::vec3(3, 0, 0), glm::vec3(0, 90, 0));
    // The spawn entry shows the new x of 3 and not the old 7, so the callback ran after placement.
    EXPECT_EQ(journal, (std::vector<std::string>{"enable", "spawn:3.000000"}));
    EXPECT_NEAR(reused->GetTransform()->LocalEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(PoolFixture, DespawnCallbackRunsOnEveryReturnUntilReplaced) {
    Crate *crate = templ->Spawn<Crate>();
    int returns = 0;
    crate->SetOnDespawn([&] { ++returns; });
    crate->Despawn();
    // The queue holds just this crate, so Spawn gives it back with its callback still set, and the
    // count reaches 2.
    templ->Spawn<Crate>()->Despawn();
    EXPECT_EQ(returns, 2);
    crate->SetOnDespawn(nullptr);
    templ->Spawn<Crate>()->Despawn();
    EXPECT_EQ(returns, 2);
}

TEST_F(PoolFixture, TimedReturnCountsScaledTimeAndAnExplicitReturnCancelsIt) {
    Crate *crate = templ->Spawn<Crate>();
    int returns = 0;
    crate->SetOnDespawn([&] { ++returns; });
    crate->Despawn(2.0f);
    world.RunSeconds(1.0f);
    crate->Despawn();
    EXPECT_EQ(returns, 1);
    // Takes the clock to 3 seconds, past the 2 at which the timed return was due.
    world.RunSeconds(2.0f);
    EXPECT_EQ(returns, 1) << "the timed return no longer fires";

    Crate *paused = templ->Spawn<Crate>();
    paused->Despawn(0.5f);
    world.SetTimeScale(0.0f);
    // Two seconds at scale 0 add nothing to the 0.5 second wait; the 0.6 seconds at scale 1 then
    // complete it.
    world.RunSeconds(2.0f);
    EXPECT_TRUE(paused->GetGameObject()->ActiveSelf()) << "paused time does not count";
    world.SetTimeScale(1.0f);
    world.RunSeconds(0.6f);
    EXPECT_FALSE(paused->GetGameObject()->ActiveSelf());
}

TEST_F(PoolFixture, SecondReturnOfAFreeInstanceIsIgnored) {
    Crate *crate = templ->Spawn<Crate>();
    crate->Despawn();
    crate->Despawn();
    // A second queue entry would hand one crate to two callers, which the two spawns below would
    // also reveal.
    EXPECT_EQ(CratePool().Queue().Count(), 1u);
    EXPECT_EQ(templ->Spawn<Crate>(), crate);
    EXPECT_NE(templ->Spawn<Crate>(), crate);
}

TEST_F(PoolFixture, MarkerSpawnsAtItsOwnPlace) {
    Engine::GameObject *markerObject = world.CreateGameObject("marker");
    // Away from the origin, so a spawn that ignored the marker's place would show.
    markerObject->GetTransform().SetPosition({5, 1, -2});
    auto *marker = markerObject->AddComponent<Pooling::PoolObjectMarker>();
    marker->SetPoolObject(templ);
    marker->Spawn();
    ASSERT_NE(marker->PoolObjectInstance(), nullptr);
    const glm::vec3 p = marker->PoolObjectInstance()->GetTransform()->Position();
    EXPECT_FLOAT_EQ(p.x, 5.0f);
    EXPECT_FLOAT_EQ(p.z, -2.0f);
}

namespace {

// Rounds of play before a level load: each takes that many instances at once
// and gives them all back.
struct TopUpCase {
    std::vector<int> takenAtOnce;
    // The largest entry of takenAtOnce, or 0 without rounds, because each round returns everything
    // before the next begins.
    std::size_t peak;
    // Also becomes the test's name, so it needs letters or digits and must differ between cases
    // even with its punctuation dropped.
    const char *meaning;
};

// gtest names the case by its meaning instead of dumping its bytes
void PrintTo(const TopUpCase &c, std::ostream *os) { *os << '"' << c.meaning << '"'; }

class PoolTopUp : public PoolFixture, public ::testing::WithParamInterface<TopUpCase> {};

} // namespace

TEST_P(PoolTopUp, LevelLoadLeavesRoomBeyondThePeakOfInstancesTakenAtOnce) {
    const TopUpCase &c = GetParam();
    SCOPED_TRACE(c.meaning);
    for (int count : c.takenAtOnce) {
        std::vector<Crate *> taken;
        // The whole round is taken before any is returned; returning each at once would keep the
        // peak at one.
        for (int i = 0; i < count; ++i) taken.push_back(templ->Spawn<Crate>());
        for (Crate *instance : taken) instance->Despawn();
    }
    const Pooling::Pool &pool = CratePool();
    EXPECT_EQ(pool.PeakTaken(), c.peak);

    manager->TopUp();
    const std::size_t free = pool.Queue().Count();
    if (c.peak == 0) {
        EXPECT_EQ(free, 0u);
        return;
    }
    // Both lower bounds must hold. A peak of 4 needs 8 by the first and 6 by the second, so 8; a
    // peak of 10 needs 14 and 15, so 15. Multiplying out avoids the rounding of an integer
    // division.
    EXPECT_GE(free, c.peak + 4) << "a few more";
    EXPECT_GE(free * 2, c.peak * 3) << "half as much again";
    // Nothing is out at this point, so the number ever made equals the number waiting.
    EXPECT_EQ(pool.Instances(), free) << "all of them wait in the queue";

    manager->TopUp();
    EXPECT_EQ(pool.Instances(), free) << "a second load without a new peak makes none";
    for (std::size_t i = 0; i < free; ++i) templ->Spawn<Crate>();
    EXPECT_EQ(pool.Instances(), free) << "the next level takes them all without making one";
}

INSTANTIATE_TEST_SUITE_P(Rounds, PoolTopUp,
                         ::testing::Values(TopUpCase{{}, 0, "never used: nothing is made"},
                                           TopUpCase{{1, 1, 1, 1, 1}, 1, "five spawns one at a time peak at one"},
                                           TopUpCase{{4}, 4, "four at once"},
                                           TopUpCase{{3, 10, 2}, 10, "the highest round counts"}),
                         [](const ::testing::TestParamInfo<TopUpCase> &info) {
                             // the meaning as one CamelCase word: "four at once" is FourAtOnce
                             std::string name;
                             // Set at the start and after every dropped character, so the next
                             // letter begins a word: "never used: nothing is made" gives
                             // NeverUsedNothingIsMade. Spaces and punctuation are not allowed in
                             // gtest names.
                             bool upper = true;
                             for (const char *c = info.param.meaning; *c; ++c) {
                                 // The cast matters because isalnum is undefined for negative char
                                 // values.
                                 if (!std::isalnum(static_cast<unsigned char>(*c))) {
                                     upper = true;
                                     continue;
                                 }
                                 name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
                                 upper = false;
                             }
                             return name;
                         });

TEST_F(PoolFixture, TopUpInstancesWaitAsleepUnderTheContainerAndAreHandedOutInQueueOrder) {
    Crate *returned = templ->Spawn<Crate>();
    returned->Despawn();
    // From here the journal holds just what TopUp causes.
    journal.clear();

    manager->TopUp();
    const Pooling::Pool &pool = CratePool();
    const std::size_t free = pool.Queue().Count();
    // Ensures at least two made instances besides the returned one, so that their order means
    // something.
    ASSERT_GE(free, 3u);
    EXPECT_EQ(pool.Queue().At(0), returned->GetGameObject()) << "the returned instance stays first";
    std::vector<std::string> sleeping;
    for (std::size_t i = 1; i < free; ++i) {
        Engine::GameObject *made = pool.Queue().At(i);
        EXPECT_FALSE(made->ActiveSelf());
        EXPECT_EQ(made->GetTransform().Parent(), pool.Transform());
        EXPECT_EQ(made->SourcePrefab(), &crate);
        // The pairs must alternate: making all of them first and switching them off afterwards
        // would give a run of enables followed by a run of disables.
        sleeping.insert(sleeping.end(), {"enable", "disable"});
    }
    EXPECT_EQ(journal, sleeping) << "each made awake and put to sleep at once";

    std::vector<Engine::GameObject *> order;
    // Copied beforehand, because each Spawn below takes an entry off the queue.
    for (std::size_t i = 0; i < free; ++i) order.push_back(pool.Queue().At(i));
    for (Engine::GameObject *expected : order) {
        journal.clear();
        Crate *spawned = templ->Spawn<Crate>(glm::vec3(2, 0, 0), glm::quat(1, 0, 0, 0));
        EXPECT_EQ(spawned->GetGameObject(), expected);
        EXPECT_TRUE(spawned->GetGameObject()->ActiveInHierarchy());
        EXPECT_EQ(journal, (std::vector<std::string>{"enable", "spawn:2.000000"}))
            << "a made instance spawns like a returned one";
    }
    EXPECT_EQ(pool.Instances(), free);
    // The loop above emptied the queue, so this one has to be made.
    templ->Spawn<Crate>();
    EXPECT_EQ(pool.Instances(), free + 1) << "past the top-up the pool still grows on demand";
}
