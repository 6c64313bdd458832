/*
 * Forwards each static clock call to World::Current(), so a world must exist first; nothing is
 * stored here, and the values move on as that world ticks.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace Engine {

float Time::DeltaTime() { return World::Current().DeltaTime(); }
float Time::UnscaledDeltaTime() { return World::Current().UnscaledDeltaTime(); }
float Time::FixedDeltaTime() { return World::Current().FixedDeltaTime(); }
float Time::TimeScale() { return World::Current().TimeScale(); }
void Time::SetTimeScale(float scale) { World::Current().SetTimeScale(scale); }
double Time::Now() { return World::Current().TimeSinceStart(); }
std::uint64_t Time::FrameCount() { return World::Current().FrameCount(); }

} // namespace Engine
