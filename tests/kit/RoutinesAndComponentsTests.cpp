/*
 * Runs the kit's delayed actions, singleton, transform helpers and rotator inside a live
 * Engine::World. Each test builds its own world, adds components to game objects and then moves
 * time by hand with Tick, RunFrames or RunSeconds, so the elapsed time is exact. A routine takes
 * its first step inside StartRoutine and the later ones as the world ticks, which is why counters
 * are checked both straight after the start and between ticks.
 */
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "kit/Extensions.h"
#include "kit/InfiniteRotator.h"
#include "kit/Routines.h"
#include "kit/Singleton.h"

#include <gtest/gtest.h>

using Quorv::GamedevKit::Utils::Routines;

namespace {
struct Host : Engine::Behaviour {};
// The class passes itself as the template argument, so Instance() returns a Manager pointer
// without a cast.
struct Manager : Quorv::GamedevKit::Core::Singleton<Manager> {};
} // namespace

TEST(DoActionAfter, FramesFormRunsPerFrameActionThenTheAction) {
    Engine::World world;
    Host *host = world.CreateGameObject("h")->AddComponent<Host>();
    int actions = 0;
    int loops = 0;
    host->StartRoutine(Routines::DoActionAfter([&] { ++actions; }, 0, [&] { ++loops; }));
    EXPECT_EQ(actions, 1) << "0 frames: in the frame it is started";
    EXPECT_EQ(loops, 0);

    // With a count of 1 the first step runs the per-frame action (loops goes from 0 to 1) and
    // suspends. The next Tick finds the count used up and runs the final action, so loops stays at
    // 1.
    host->StartRoutine(Routines::DoActionAfter([&] { ++actions; }, 1, [&] { ++loops; }));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(loops, 1);
    world.Tick(1.0f / 60.0f);
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(loops, 1);
}

TEST(DoActionAfter, SecondsFormAddsScaledFrameTime) {
    Engine::World world;
    Host *host = world.CreateGameObject("h")->AddComponent<Host>();
    int actions = 0;
    world.Tick(0.1f); // so the first step sees a frame time of 0.1
    host->StartRoutine(Routines::DoActionAfter([&] { ++actions; }, 0.35f, nullptr));
    world.Tick(0.1f);
    world.Tick(0.1f);
    EXPECT_EQ(actions, 0) << "0.3 s added so far";
    world.SetTimeScale(0.0f);
    // Ten unscaled frames would add a full second and pass the 0.35 limit, so a count still at 0
    // shows that scaled time is used.
    world.RunFrames(10, 0.1f);
    EXPECT_EQ(actions, 0) << "paused frames add nothing";
    world.SetTimeScale(1.0f);
    // The sum goes from 0.3 to 0.4 and then 0.5, so the limit is passed whether the routine checks
    // it before or after adding.
    world.Tick(0.1f);
    world.Tick(0.1f);
    EXPECT_EQ(actions, 1);
}

TEST(DoActionAfter, WaitFormRunsAfterTheReusedWait) {
    Engine::World world;
    Host *host = world.CreateGameObject("h")->AddComponent<Host>();
    static const Engine::WaitForSeconds wait(0.5f);
    int actions = 0;
    // Both routines share one wait object, so progress must be kept per routine. At 0.45 s neither
    // is due, and at 0.55 s both are.
    host->StartRoutine(Routines::DoActionAfter([&] { ++actions; }, wait));
    host->StartRoutine(Routines::DoActionAfter([&] { ++actions; }, wait));
    world.RunSeconds(0.45f);
    EXPECT_EQ(actions, 0);
    world.RunSeconds(0.1f);
    EXPECT_EQ(actions, 2);
}

TEST(Singleton, SecondInstanceDestroysItsObjectAndTheFirstStays) {
    Engine::World world;
    Manager *first = world.CreateGameObject("first")->AddComponent<Manager>();
    Engine::GameObject *secondObject = world.CreateGameObject("second");
    secondObject->AddComponent<Manager>();
    // The first instance holds the claim before any tick has run; adding the second component does
    // not take it over, even for a moment.
    EXPECT_EQ(Manager::Instance(), first);
    world.Tick(1.0f / 60.0f);
    EXPECT_EQ(world.FindObjectOfType<Manager>(), first);
    EXPECT_EQ(Manager::Instance(), first);
    world.Destroy(first->GetGameObject());
    world.Tick(1.0f / 60.0f);
    EXPECT_EQ(Manager::Instance(), nullptr) << "a destroyed instance no longer answers";
}

TEST(Singleton, EachWorldKeepsItsOwnInstanceAndNeitherDestroysTheOther) {
    Engine::World a;
    Manager *inA = a.CreateGameObject("manager")->AddComponent<Manager>();
    // Constructing a world makes it the current one, and Instance() answers for the current world.
    // That is why it gives null here although a already has a manager.
    Engine::World b;
    EXPECT_EQ(Manager::Instance(), nullptr) << "a new world has no manager yet";
    Manager *inB = b.CreateGameObject("manager")->AddComponent<Manager>();
    a.Tick(1.0f / 60.0f);
    b.Tick(1.0f / 60.0f);
    EXPECT_FALSE(inA->GetGameObject()->IsDestroyed());
    EXPECT_FALSE(inB->GetGameObject()->IsDestroyed());
    // Ticking a did not leave it current: b still answers after both ticks.
    EXPECT_EQ(Manager::Instance(), inB);
    {
        // Makes a current for this block; when the guard goes out of scope, b is current again, as
        // the check after the block shows.
        const Engine::World::Activation active(a);
        EXPECT_EQ(Manager::Instance(), inA);
        // within one world the rule stays: a second one goes
        Engine::GameObject *second = a.CreateGameObject("second");
        second->AddComponent<Manager>();
        a.Tick(1.0f / 60.0f);
        EXPECT_EQ(a.FindObjectOfType<Manager>(), inA);
        EXPECT_EQ(Manager::Instance(), inA);
    }
    EXPECT_EQ(Manager::Instance(), inB);
    b.Destroy(inB->GetGameObject());
    b.Tick(1.0f / 60.0f);
    EXPECT_EQ(Manager::Instance(), nullptr);
    const Engine::World::Activation active(a);
    EXPECT_EQ(Manager::Instance(), inA) << "ending b's manager leaves a's";
}

TEST(FitToRect, CoversTheDestinationKeepingTheAspect) {
    Engine::World world;
    struct Case {
        bool portrait;
        glm::vec2 expected;
    } cases[] = {
        {true, {1200.0f, 600.0f}}, // fit to the height
        {false, {300.0f, 150.0f}}, // fit to the width
    };
    for (const Case &c : cases) {
        auto *rect = world.CreateGameObject("r")->AddComponent<Engine::RectTransform>();
        auto *destination = world.CreateGameObject("d")->AddComponent<Engine::RectTransform>();
        // The source aspect is 200 / 100 = 2. With portrait set, the height becomes 600 and the
        // width 600 * 2 = 1200; without it, the width becomes 300 and the height 300 / 2 = 150.
        // The flag decides, since the destination is the same in both cases.
        rect->SetSize({200.0f, 100.0f});
        destination->SetSize({300.0f, 600.0f});
        Quorv::GamedevKit::Extensions::FitToRect(*rect, c.portrait, *destination);
        EXPECT_FLOAT_EQ(rect->Size().x, c.expected.x);
        EXPECT_FLOAT_EQ(rect->Size().y, c.expected.y);
    }
}

TEST(Attach, ResetsTheNodeOntoItsNewParent) {
    Engine::World world;
    Engine::Transform &socket = world.CreateGameObject("socket")->GetTransform();
    socket.SetPosition({1, 2, 3});
    socket.SetEulerAngles({0, 90, 0});
    Engine::Transform &item = world.CreateGameObject("item")->GetTransform();
    // Position and scale start off their defaults, so a reparenting that kept either of them would
    // show up below.
    item.SetPosition({9, 9, 9});
    item.SetLocalScale({2, 2, 2});
    Quorv::GamedevKit::Extensions::Attach(item, socket);
    EXPECT_EQ(item.Parent(), &socket);
    EXPECT_NEAR(glm::length(item.Position() - glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(item.LocalScale().x, 1.0f);
    EXPECT_NEAR(item.EulerAngles().y, 90.0f, 1e-3f);
}

TEST(InfiniteRotator, SpinsAboutTheWorldAxesWithScaledTime) {
    Engine::World world;
    auto *rotator = world.CreateGameObject("r")->AddComponent<Quorv::GamedevKit::Utils::InfiniteRotator>();
    rotator->GetTransform()->SetEulerAngles({20, 0, 0}); // tilted: a local spin would differ
    world.RunFrames(60);
    // Sixty frames turn it by 30 degrees, half a degree a frame, while the 20 degree tilt must
    // stay as it was.
    EXPECT_NEAR(rotator->GetTransform()->EulerAngles().y, 30.0f, 0.05f);
    EXPECT_NEAR(rotator->GetTransform()->EulerAngles().x, 20.0f, 0.05f);
}
