#include "kit/Duration.h"

#include <fmt/format.h>

#include <cmath>

namespace Quorv::GamedevKit::TimeAndDuration {

namespace {

// Whole minutes in the nearest whole number of seconds, truncated toward zero:
// carry(119.6) = 2, carry(-61) = -1, carry(59.4) = 0. nearbyint under the
// default rounding mode sends halves to the even neighbour.
std::int32_t Carry(float seconds) {
    const auto whole = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(seconds)));
    return static_cast<std::int32_t>(whole / 60);
}

// Whole minutes that fmod(seconds, 60) takes off, truncated toward zero. A
// borrow pairs with fmod, not with the rounded carry: -59.6 holds no whole
// minute even though it rounds to -60.
std::int32_t WholeMinutes(float seconds) {
    const double value = static_cast<double>(seconds);
    return static_cast<std::int32_t>(std::llround((value - std::fmod(value, 60.0)) / 60.0));
}

} // namespace

Duration::Duration(std::int32_t minute, float second) : _minute(minute), _second(second) { Recheck(); }

Duration::Duration(float seconds) { SetSecond(seconds); }

void Duration::SetSecond(float second) {
    if (_minute == 0) {
        if (second > -60.0f && second < 60.0f) {
            _second = second;
            return;
        }
        AddExtraMinutes(second);
        return;
    }
    if (_minute > 0) {
        if (second >= 60.0f) {
            AddExtraMinutes(second);
        } else if (second >= 0.0f) {
            _second = second;
        } else {
            // Borrow a minute; fmod keeps the sign of the value, so the result lands below 60.
            _minute += WholeMinutes(second) - 1;
            _second = std::fmod(second, 60.0f) + 60.0f;
        }
        return;
    }
    if (second <= -60.0f) {
        AddExtraMinutes(second);
    } else if (second <= 0.0f) {
        _second = second;
    } else {
        _minute += WholeMinutes(second) + 1;
        _second = std::fmod(second, 60.0f) - 60.0f;
    }
}

void Duration::AddExtraMinutes(float second) {
    const std::int32_t carry = Carry(second);
    _minute += carry;
    _second = second - 60.0f * static_cast<float>(carry);
}

float Duration::GetTotalSeconds() const { return _second + static_cast<float>(_minute) * 60.0f; }

void Duration::Recheck() { SetSecond(_second); }

std::string Duration::ToString() const {
    std::string text = _minute < 10 ? fmt::format("0{}:", _minute) : fmt::format("{}:", _minute);
    if (_second <= 0.0f) return text + "00";
    const auto whole = static_cast<std::int64_t>(std::floor(_second));
    return text + (_second < 10.0f ? fmt::format("0{}", whole) : fmt::format("{}", whole));
}

Duration operator+(const Duration &a, const Duration &b) {
    Duration result;
    result._minute = a._minute + b._minute;
    result.SetSecond(a._second + b._second);
    return result;
}

Duration operator-(const Duration &a, const Duration &b) {
    Duration result;
    result._minute = a._minute - b._minute;
    result.SetSecond(a._second - b._second);
    return result;
}

} // namespace Quorv::GamedevKit::TimeAndDuration
