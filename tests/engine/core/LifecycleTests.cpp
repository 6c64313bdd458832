/*
 * Pins down when a World calls its components, by comparing exact lists of callbacks. Most tests
 * attach recording components that append strings such as "a.Update" to one journal, drive the
 * world with Tick or RunFrames, and clear the journal between steps so that each comparison covers
 * one stretch. Callbacks can also arrive outside a frame, from AddComponent, SetActive,
 * Instantiate or DestroyAllObjects, so where a clear stands matters as much as the tick after it.
 * The frame times passed to Tick are chosen to include or avoid a fixed step.
 */
#include "engine/core/Prefab.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Records every callback it receives into a shared journal.
class Recorder : public Behaviour {
public:
    // The journal is held by reference, so it must outlive the component; the name is a copy and
    // prefixes each entry, which keeps several recorders apart in one journal.
    Recorder(std::vector<std::string> &journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override {
        Log("Update");
        if (startRoutineInUpdate) {
            // Cleared before the routine starts, so one request from a test gives one routine and
            // not a new one each frame.
            startRoutineInUpdate = false;
            // The step counter lives in the mutable lambda and survives between resumes. The first
            // call logs Routine0, raises step to 1 and yields to the next frame; the second logs
            // Routine1, reaches 2 and ends.
            StartRoutine([this, step = 0]() mutable {
                Log("Routine" + std::to_string(step));
                return ++step < 2 ? Yield::NextFrame() : Yield::Done();
            });
        }
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

    bool startRoutineInUpdate = false;

private:
    void Log(const std::string &what) { _journal.push_back(_name + "." + what); }
    std::vector<std::string> &_journal;
    std::string _name;
};

// Writes to the same journal as the recorders, which makes the place of the simulation step among
// the callbacks visible.
class Simulated : public Simulation {
public:
    explicit Simulated(std::vector<std::string> &journal) : _journal(journal) {}
    void Simulate(float) override { _journal.push_back("Simulate"); }

private:
    std::vector<std::string> &_journal;
};

class Plain : public Behaviour {};

} // namespace

TEST(Lifecycle, FirstFramesRunInDocumentedOrder) {
    std::vector<std::string> journal; // outlives the world, which calls OnDestroy
    World world;
    Simulated simulation(journal);
    world.SetSimulation(&simulation);
    GameObject *object = world.CreateGameObject("a");
    Recorder *recorder = object->AddComponent<Recorder>(journal, "a");
    // No frame has run yet: on an active object these two callbacks come from within AddComponent.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    journal.clear();

    recorder->startRoutineInUpdate = true;
    world.Tick(0.02f); // exactly one fixed step
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "Simulate", "a.Update", "a.Routine0",
                                                 "a.LateUpdate"}));
    journal.clear();
    world.Tick(0.01f); // no fixed step; the routine resumes after Update
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "a.Routine1", "a.LateUpdate"}));
    journal.clear();

    world.Destroy(object);
    EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
    // Time left over from the ticks is 0.01 + 0.005 = 0.015, still short of the 0.02 step, so no
    // FixedUpdate appears. The object marked for destruction gets its full last frame before
    // OnDisable and OnDestroy.
    world.Tick(0.005f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST(Lifecycle, InactiveObjectsGetNoCallsAndWakeOnActivation) {
    std::vector<std::string> journal; // outlives the world, which calls OnDestroy
    World world;
    GameObject *parent = world.CreateGameObject("parent");
    GameObject *child = world.CreateGameObject("child", &parent->GetTransform());
    // Must come before AddComponent: on an active hierarchy the recorder would wake at once and
    // the empty journal below could not be expected.
    parent->SetActive(false);
    child->AddComponent<Recorder>(journal, "c");
    world.RunFrames(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    world.Tick(0.001f);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
    journal.clear();

    // There is no tick between these calls and the check, so OnDisable and OnEnable have to run
    // inside SetActive itself, reaching the child through its parent.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"})) << "Awake and Start run once";
}

TEST(Lifecycle, DisabledComponentGetsAwakeButNoEnableOrUpdate) {
    std::vector<std::string> journal; // outlives the world, which calls OnDestroy
    World world;
    GameObject *object = world.CreateGameObject("a");
    // Holds back the wake-up until the component has been disabled. Added to an active object, it
    // would have logged OnEnable before SetEnabled(false) could run.
    object->SetActive(false);
    Recorder *recorder = object->AddComponent<Recorder>(journal, "a");
    recorder->SetEnabled(false);
    object->SetActive(true);
    world.Tick(0.001f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake"}));
    journal.clear();
    recorder->SetEnabled(true);
    world.Tick(0.001f);
    // Start was put off together with OnEnable and comes in the first frame the component is
    // enabled; Awake is not repeated.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, PhaseOrderFollowsCreationOrder) {
    std::vector<std::string> journal; // outlives the world, which calls OnDestroy
    World world;
    world.CreateGameObject("x")->AddComponent<Recorder>(journal, "x");
    world.CreateGameObject("y")->AddComponent<Recorder>(journal, "y");
    // Drops the Awake and OnEnable entries written by AddComponent, leaving just the frame. In
    // that frame each phase visits x and y before the next phase begins.
    journal.clear();
    world.Tick(0.01f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"x.Start", "y.Start", "x.Update", "y.Update", "x.LateUpdate", "y.LateUpdate"}));
}

TEST(Lifecycle, PrefabCopiesWakeAfterTheirBuilderFilledThem) {
    std::vector<std::string> journal; // outlives the world, which calls OnDestroy
    World world;
    // The start value tells the failures apart: -1 means Awake never ran, 0 that it ran before the
    // builder set the value, and 42 that it ran afterwards.
    int seenValue = -1;
    struct Valued : Behaviour {
        int value = 0;
        int *seen = nullptr;
        // Writes through the pointer without a null check, so the builder has to set seen before
        // the copy wakes.
        void Awake() override { *seen = value; }
    };
    Prefab prefab("thing", [&](World &world, Transform *parent) {
        GameObject *root = world.CreateGameObject("ignored", parent);
        Valued *v = root->AddComponent<Valued>();
        v->seen = &seenValue;
        v->value = 42; // set after AddComponent: Awake must still see it
        world.CreateGameObject("child", &root->GetTransform())->AddComponent<Recorder>(journal, "child");
        return root;
    });
    GameObject *copy = prefab.Instantiate(world, nullptr);
    // Checked without a tick: the copy is awake by the time Instantiate returns. It also carries
    // the prefab's name in place of the "ignored" one its builder gave.
    EXPECT_EQ(seenValue, 42);
    EXPECT_EQ(copy->Name(), "thing");
    EXPECT_EQ(copy->SourcePrefab(), &prefab);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));

    journal.clear();
    GameObject *asset = prefab.Asset(world);
    EXPECT_EQ(asset, prefab.Asset(world)) << "one asset per world";
    EXPECT_FALSE(asset->ActiveInHierarchy());
    EXPECT_TRUE(journal.empty()) << "templates never wake";
    // Passing true does not bring the template into the search either; the copy is the one Valued
    // found.
    EXPECT_EQ(world.FindObjectOfType<Valued>(true), copy->GetComponent<Valued>()) << "templates are not searched";
}

TEST(Lifecycle, CallbackThatDestroysAndCreatesDuringUpdateIsSafe) {
    World world;
    struct Spawner : Behaviour {
        GameObject *victim = nullptr;
        int made = 0;
        // Destroys and creates objects while the world is in the middle of its update pass, the
        // case in which a careless walk over the components would break.
        void Update() override {
            if (victim) {
                GetWorld().Destroy(victim);
                victim = nullptr;
            }
            GetWorld().CreateGameObject("new")->AddComponent<Plain>();
            ++made;
        }
    };
    int victimUpdates = 0;
    struct Counter : Behaviour {
        int *updates = nullptr;
        void Update() override { ++*updates; }
    };
    // The spawner is created before its victim, so it updates first and the victim's own Update is
    // still to come when Destroy is called.
    Spawner *spawner = world.CreateGameObject("s")->AddComponent<Spawner>();
    Counter *counter = world.CreateGameObject("v")->AddComponent<Counter>();
    counter->updates = &victimUpdates;
    spawner->victim = counter->GetGameObject();
    world.Tick(0.01f);
    EXPECT_EQ(victimUpdates, 1) << "destroyed at the end of the frame, so it still updates this frame";
    world.RunFrames(3);
    // One pass from the single tick and three from RunFrames.
    EXPECT_EQ(spawner->made, 4);
    EXPECT_EQ(world.FindObjectOfType<Counter>(), nullptr);
}

TEST(Lifecycle, DestroyingAllObjectsEndsEveryTreeNowAndLeavesAWorldThatStillWorks) {
    std::vector<std::string> journal; // outlives the world, which calls OnDestroy
    World world;
    GameObject *parent = world.CreateGameObject("parent");
    parent->AddComponent<Recorder>(journal, "p");
    world.CreateGameObject("child", &parent->GetTransform())->AddComponent<Recorder>(journal, "c");
    Recorder *looping = world.CreateGameObject("other")->AddComponent<Recorder>(journal, "o");
    Prefab prefab("thing", [&](World &world, Transform *under) {
        GameObject *root = world.CreateGameObject("thing", under);
        root->AddComponent<Recorder>(journal, "t");
        return root;
    });
    // Builds the template before the world is emptied, so that the later call can show whether a
    // stale one is returned.
    prefab.Asset(world);
    looping->startRoutineInUpdate = true;
    world.Tick(0.01f);
    // The routine has logged its first step and waits for the next frame, so DestroyAllObjects has
    // a live routine to end.
    ASSERT_EQ(world.RunningRoutineCount(), 1u);
    world.Destroy(parent); // pending at the end of a frame that never comes
    journal.clear();

    world.DestroyAllObjects();
    // The parent was already pending destruction, yet each of its callbacks appears once. The
    // order is by tree: p and c are both disabled before either is destroyed, and only then does o
    // follow.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy",
                                                 "o.OnDisable", "o.OnDestroy"}))
        << "each tree disabled whole, then destroyed; templates never woke";
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
    EXPECT_EQ(world.FindObjectOfType<Recorder>(true), nullptr);
    const std::size_t left = world.ObjectCount(); // the templates' root

    journal.clear();
    world.RunFrames(2);
    EXPECT_TRUE(journal.empty()) << "nothing ended is called again";
    GameObject *fresh = prefab.Asset(world);
    EXPECT_EQ(world.ObjectCount(), left + 1) << "the freed template is made anew, not handed back";
    EXPECT_FALSE(fresh->ActiveInHierarchy());
    EXPECT_EQ(fresh->SourcePrefab(), &prefab);
    world.CreateGameObject("later")->AddComponent<Recorder>(journal, "l");
    world.Tick(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"l.Awake", "l.OnEnable", "l.Start", "l.Update", "l.LateUpdate"}));
}
