#include "app/FrameLimiter.h"

#include <thread>

namespace Zindar::App {

FrameLimiter::FrameLimiter(Now now, SleepUntil sleepUntil) : _now(std::move(now)), _sleepUntil(std::move(sleepUntil)) {
    if (!_sleepUntil) _sleepUntil = [](Clock::time_point at) { std::this_thread::sleep_until(at); };
}

void FrameLimiter::Wait(int framesPerSecond) {
    if (framesPerSecond <= 0) {
        _started = false;
        return;
    }
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    const Clock::time_point now = _now();
    if (!_started || now > _next + 2 * period) {
        // the first frame, or one that ran a whole period late: the schedule starts from here
        _started = true;
        _next = now;
        return;
    }
    _next += period;
    if (_next > now) _sleepUntil(_next);
}

} // namespace Zindar::App
