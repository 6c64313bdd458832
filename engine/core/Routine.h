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
    static Yield Seconds(float seconds) { return {Kind::Seconds, seconds}; }       // scaled time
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

// Stoppable reference to a running routine; stale handles are harmless.
struct RoutineHandle {
    std::uint32_t slot = UINT32_MAX;
    std::uint32_t generation = 0;
    bool IsSet() const { return slot != UINT32_MAX; }
};

} // namespace Engine
