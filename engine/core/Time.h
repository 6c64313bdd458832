#pragma once

#include <cstdint>

namespace Engine {

// Static view of the current world's clock, for code that has no world at hand.
class Time {
public:
    static float DeltaTime(); // scaled, capped; the fixed step inside fixed steps
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static double Now(); // scaled seconds since start
    static std::uint64_t FrameCount();
};

} // namespace Engine
