#include "app/FrameLimiter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

using Zindar::App::FrameLimiter;
using Clock = FrameLimiter::Clock;
using namespace std::chrono_literals;

namespace {

// A clock that moves only when the loop works or the limiter sleeps.
struct FakeLoop {
    Clock::time_point now{};
    std::vector<Clock::time_point> sleeps;
    FrameLimiter limiter{[this] { return now; },
                         [this](Clock::time_point until) {
                             sleeps.push_back(until);
                             if (until > now) now = until;
                         }};
    // One frame of `work`, then the limiter's wait; answers the frame's length.
    Clock::duration Frame(Clock::duration work, int framesPerSecond = 60) {
        const Clock::time_point start = now;
        now += work;
        limiter.Wait(framesPerSecond);
        return now - start;
    }
};

} // namespace

TEST(FrameLimiter, QuickFramesAreSleptOutToTheTargetRateWithoutDrift) {
    FakeLoop loop;
    loop.Frame(4ms); // starts the schedule
    const Clock::time_point start = loop.now;
    for (int f = 0; f < 600; ++f) EXPECT_NEAR(std::chrono::duration<double>(loop.Frame(4ms)).count(), 1.0 / 60.0, 1e-6);
    EXPECT_NEAR(std::chrono::duration<double>(loop.now - start).count(), 10.0, 1e-4) << "600 frames, ten seconds";
    EXPECT_EQ(loop.sleeps.size(), 600u) << "one sleep a frame, never a spin";
}

TEST(FrameLimiter, ASlowFrameIsNotMadeUpForWithARushOfQuickOnes) {
    FakeLoop loop;
    loop.Frame(4ms);
    loop.Frame(4ms);
    const std::size_t sleepsBefore = loop.sleeps.size();
    loop.Frame(100ms); // a hitch of six periods
    EXPECT_EQ(loop.sleeps.size(), sleepsBefore) << "no sleep after a frame that ran late";
    // a schedule kept through the hitch would let the next six frames run
    // unpaced to catch up; it starts again from the hitch instead
    for (int f = 0; f < 6; ++f)
        EXPECT_NEAR(std::chrono::duration<double>(loop.Frame(4ms)).count(), 1.0 / 60.0, 1e-6) << f;
}

TEST(FrameLimiter, WithoutATargetItNeverWaits) {
    FakeLoop loop;
    for (int fps : {0, -1}) {
        for (int f = 0; f < 5; ++f) EXPECT_EQ(loop.Frame(3ms, fps), Clock::duration(3ms)) << fps;
    }
    EXPECT_TRUE(loop.sleeps.empty());
    loop.Frame(3ms, 60); // a target again starts a fresh schedule
    EXPECT_NEAR(std::chrono::duration<double>(loop.Frame(3ms, 60)).count(), 1.0 / 60.0, 1e-6);
}
