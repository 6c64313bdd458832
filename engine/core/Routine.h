#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

// A wait made once and reused, like an engine wait object.
class WaitForSeconds {
public:
    explicit WaitForSeconds(float seconds, bool realtime = false) : _seconds(seconds), _realtime(realtime) {}
    float Seconds() const { return _seconds; }
    bool Realtime() const { return _realtime; }

private:
    float _seconds;
    bool _realtime;
};

// What a routine step asks to wait for before its next step.
class Yield {
public:
    enum class Kind { Done, NextFrame, Seconds, RealSeconds };

    static Yield Done() { return {Kind::Done, 0.0f}; }
    static Yield NextFrame() { return {Kind::NextFrame, 0.0f}; }
    static Yield Seconds(float seconds) { return {Kind::Seconds, seconds}; }         // scaled time
    static Yield RealSeconds(float seconds) { return {Kind::RealSeconds, seconds}; } // unscaled time
    static Yield For(const WaitForSeconds &wait) {
        return {wait.Realtime() ? Kind::RealSeconds : Kind::Seconds, wait.Seconds()};
    }

    Kind GetKind() const { return _kind; }
    float Value() const { return _value; }

private:
    Yield(Kind kind, float value) : _kind(kind), _value(value) {}
    Kind _kind;
    float _value;
};

// One step of a routine: called once when the routine starts and then each
// time its wait is over, until it answers Done.
using RoutineBody = std::function<Yield()>;

// A deferred action run by the frame loop without a routine body of its own:
// after a number of frames (with an action each frame meanwhile), after
// seconds of scaled frame time added up frame by frame (paused frames add
// nothing), or after a wait object. Its first step runs in the frame it is
// started. Kept in the routine table itself, so starting one allocates
// nothing when its actions capture little (a pointer or two).
struct DeferredAction {
    enum class Kind { Frames, Seconds, Wait };
    Kind kind = Kind::Frames;
    int frames = 0;
    float seconds = 0.0f;
    const WaitForSeconds *wait = nullptr;
    std::function<void()> action;
    std::function<void()> everyLoopAction;
};

// Stoppable reference to a running routine; stale handles are harmless.
struct RoutineHandle {
    std::uint32_t slot = UINT32_MAX;
    std::uint32_t generation = 0;
    bool IsSet() const { return slot != UINT32_MAX; }
};

} // namespace Engine
