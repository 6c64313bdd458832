#pragma once

#include <chrono>
#include <functional>

namespace Zindar::App {

// Holds the loop to a target frame rate by sleeping until each frame's slot
// comes round, never by spinning. Slots follow one another at the period, so
// the sleeps' small overshoots do not add up; a frame that ran over a whole
// period starts the schedule again from now instead of rushing to catch up.
class FrameLimiter {
public:
    using Clock = std::chrono::steady_clock;
    using SleepUntil = std::function<void(Clock::time_point)>;
    using Now = std::function<Clock::time_point()>;

    // Tests hand in a clock and a sleep of their own.
    explicit FrameLimiter(Now now = Clock::now, SleepUntil sleepUntil = {});

    // At the end of a frame: waits for the next slot at `framesPerSecond`
    // (0 or less: answers at once). The first call only starts the schedule.
    void Wait(int framesPerSecond);
    void Reset() { _started = false; }

private:
    Now _now;
    SleepUntil _sleepUntil;
    Clock::time_point _next{};
    bool _started = false;
};

} // namespace Zindar::App
