#pragma once

#include <cstdint>
#include <string>

namespace Quorv::GamedevKit::TimeAndDuration {

// A span of time as whole minutes plus fractional seconds; the match length and
// the match clock. Copied by value, allocates nothing except ToString's text.
//
// Writing Second normalises against the current minute count, carrying by the
// nearest whole number of seconds, so the seconds are not forced into [0, 60):
// minute 2 with second -0.4 is a valid result of writing 119.6 at minute 0, and
// an exact borrow can leave the seconds at 60. Every write keeps the total
// (within float precision), and every comparison uses the total
// Second + Minute * 60 in float. There is deliberately no comparison of two
// durations and no equality: the clock is only ever tested against seconds.
class Duration {
public:
    Duration() = default;
    Duration(std::int32_t minute, float second);
    explicit Duration(float seconds);

    std::int32_t Minute() const { return _minute; }
    void SetMinute(std::int32_t minute) { _minute = minute; } // never touches the seconds

    float Second() const { return _second; }
    void SetSecond(float second); // normalising write

    // "MM:SS", at least two digits each: 05:00, 04:59, 123:07; seconds <= 0 show 00.
    std::string ToString() const;

    friend Duration operator+(const Duration &a, const Duration &b);
    friend Duration operator-(const Duration &a, const Duration &b);

    friend bool operator<(const Duration &d, float seconds) { return d.GetTotalSeconds() < seconds; }
    friend bool operator<=(const Duration &d, float seconds) { return d.GetTotalSeconds() <= seconds; }
    friend bool operator>(const Duration &d, float seconds) { return d.GetTotalSeconds() > seconds; }
    friend bool operator>=(const Duration &d, float seconds) { return d.GetTotalSeconds() >= seconds; }

private:
    // Unconditional carry: minute += carry(second), seconds = second - 60 * carry.
    void AddExtraMinutes(float second);
    float GetTotalSeconds() const;
    // Re-assigns the seconds to themselves, which re-normalises.
    void Recheck();

    std::int32_t _minute = 0;
    float _second = 0.0f;
};

} // namespace Quorv::GamedevKit::TimeAndDuration
