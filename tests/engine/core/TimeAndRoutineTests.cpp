/*
 * Drives a World frame by frame through RunFrames and Tick and checks how scaled time, fixed steps
 * and routines advance against each other. FixedCounter records what a fixed update sees, while
 * Host only gives routines an owner. Each test builds its own World, so no time scale or routine
 * carries over. The expected counts rest on RunFrames advancing 1/60 s of unscaled time per frame.
 */
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct FixedCounter : Behaviour {
    int fixedSteps = 0;
    float fixedDelta = 0.0f;
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDelta = Time::DeltaTime();
    }
};

struct Host : Behaviour {};

} // namespace

TEST(Time, FixedStepsAtFiftyHertzFromSixtyHertzFrames) {
    World world;
    FixedCounter *counter = world.CreateGameObject("c")->AddComponent<FixedCounter>();
    world.RunFrames(60);
    // Sixty frames of 1/60 s make 1 s, which holds 1 / 0.02 = 50 fixed steps, so some frames must
    // pass without one.
    EXPECT_EQ(counter->fixedSteps, 50);
    EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f) << "inside a fixed step deltaTime answers the fixed step";
    EXPECT_FLOAT_EQ(world.DeltaTime(), 1.0f / 60.0f);
}

TEST(Time, TimeScaleZeroFreezesFixedStepsAndScaledTime) {
    World world;
    FixedCounter *counter = world.CreateGameObject("c")->AddComponent<FixedCounter>();
    world.SetTimeScale(0.0f);
    world.RunFrames(30);
    EXPECT_EQ(counter->fixedSteps, 0);
    EXPECT_FLOAT_EQ(world.DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(world.UnscaledDeltaTime(), 1.0f / 60.0f);
    // The scale was 0 before the first frame, so the start time has gathered nothing although 30
    // frames ran.
    EXPECT_DOUBLE_EQ(world.TimeSinceStart(), 0.0);
}

TEST(Time, DeltaTimeIsCappedButUnscaledIsNot) {
    World world;
    world.Tick(2.0f);
    EXPECT_FLOAT_EQ(world.DeltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(world.UnscaledDeltaTime(), 2.0f);
}

TEST(Routines, ScaledWaitsFreezeWhilePausedRealWaitsDoNot) {
    World world;
    Host *host = world.CreateGameObject("h")->AddComponent<Host>();
    int scaledDone = 0;
    int realDone = 0;
    static const WaitForSeconds realWait(0.5f, true); // made once, reused
    // The flag lives in the closure and survives between steps: the first call asks for the wait,
    // the second counts and ends.
    host->StartRoutine([&, first = true]() mutable {
        if (first) {
            first = false;
            return Yield::Seconds(0.5f);
        }
        ++scaledDone;
        return Yield::Done();
    });
    host->StartRoutine([&, first = true]() mutable {
        if (first) {
            first = false;
            return Yield::For(realWait);
        }
        ++realDone;
        return Yield::Done();
    });
    world.SetTimeScale(0.0f);
    // Sixty frames are 1 s of real time, twice what the real wait needs, and 0 s of scaled time.
    world.RunFrames(60);
    EXPECT_EQ(scaledDone, 0);
    EXPECT_EQ(realDone, 1);
    world.SetTimeScale(1.0f);
    // 29 frames give 29/60 = 0.483 s, just short of the wait.
    world.RunFrames(29);
    EXPECT_EQ(scaledDone, 0);
    world.RunFrames(1);
    EXPECT_EQ(scaledDone, 1) << "0.5 s of scaled time is 30 frames";
}

TEST(Routines, DeactivationStopsRoutinesAndStaleHandlesAreHarmless) {
    World world;
    Host *host = world.CreateGameObject("h")->AddComponent<Host>();
    int steps = 0;
    RoutineHandle handle = host->StartRoutine([&] {
        ++steps;
        return Yield::NextFrame();
    });
    world.RunFrames(3);
    // One step comes from StartRoutine itself, which runs the routine up to its first yield; the
    // three frames add one each.
    EXPECT_EQ(steps, 4);
    host->GetGameObject()->SetActive(false);
    EXPECT_FALSE(host->IsRoutineRunning(handle));
    host->GetGameObject()->SetActive(true);
    world.RunFrames(3);
    EXPECT_EQ(steps, 4) << "reactivation does not restart it";

    RoutineHandle other = host->StartRoutine([&] { return Yield::NextFrame(); });
    host->StopRoutine(handle); // stale: must not stop the routine now in that slot
    EXPECT_TRUE(host->IsRoutineRunning(other));
    host->StopRoutine(other);
    EXPECT_FALSE(host->IsRoutineRunning(other));
}

TEST(Routines, RoutineMayStopItselfAndStartOthersFromItsStep) {
    World world;
    Host *host = world.CreateGameObject("h")->AddComponent<Host>();
    RoutineHandle self;
    int spawned = 0;
    self = host->StartRoutine([&] {
        // The first step runs inside StartRoutine, before its result is assigned, so the handle is
        // still unset then. The work waits for the next step, when the routine can name itself.
        if (self.IsSet()) {
            for (int i = 0; i < 20; ++i) // grows the routine table inside a step
                host->StartRoutine([&] {
                    ++spawned;
                    return Yield::Done();
                });
            host->StopRoutine(self);
        }
        // Still returned after the stop above; the stop wins, so spawned does not grow in later
        // frames.
        return Yield::NextFrame();
    });
    world.Tick(1.0f / 60.0f);
    EXPECT_EQ(spawned, 20);
    EXPECT_FALSE(host->IsRoutineRunning(self));
    world.RunFrames(2);
    EXPECT_EQ(spawned, 20);
}

TEST(Routines, InactiveOwnerCannotStartRoutine) {
    World world;
    Host *host = world.CreateGameObject("h")->AddComponent<Host>();
    host->GetGameObject()->SetActive(false);
    int steps = 0;
    RoutineHandle handle = host->StartRoutine([&] {
        ++steps;
        return Yield::Done();
    });
    // With an active owner the first step would already have run by now; here there is neither a
    // step nor a handle.
    EXPECT_FALSE(handle.IsSet());
    EXPECT_EQ(steps, 0);
}
