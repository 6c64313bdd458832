#pragma once

#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The local wall-clock time as the player's documents record it: to the
// second, no time zone.
//
// Text is written in the device's general date-and-time pattern: its short
// date, one space, its long time. That pattern is the one of the user's locale
// (LC_ALL, else LC_TIME, else LANG: the formats strftime's %x and %X use) when
// such a locale is set and installed and its formats hold only day, month,
// year, hours, minutes, seconds and am/pm fields, so that the text reads back
// exactly. Otherwise, the C and POSIX locales included, it is the invariant
// pattern MM/dd/yyyy HH:mm:ss (03/14/2024 17:05:09).
//
// Reading is lenient and accepts the device pattern, the invariant pattern and
// ISO 8601 (2024-03-14T17:05:09, a space for the T, seconds, fractions and a
// zone optional; a zone is ignored, the text is taken as local time), in that
// order, so documents written on a device set up differently still read. Fields
// may have fewer digits than their pattern writes, white space may vary, am/pm
// ignores case. Dates must exist (no 31 April) and years run from 1 to 9999.
class LocalClock {
public:
    struct DateTime {
        int year = 1;  // 1 … 9999
        int month = 1; // 1 … 12
        int day = 1;
        int hour = 0; // 0 … 23
        int minute = 0;
        int second = 0; // 0 … 59
        friend auto operator<=>(const DateTime &, const DateTime &) = default;
    };

    // A culture's general pattern in strftime directives: %d %e %m %Y %y %H %I
    // %M %S %p and the shorthands %D %F %T %R %r, with the -, _ and 0 padding
    // flags; any other character is written as it is.
    struct Pattern {
        std::string date = "%m/%d/%Y";
        std::string time = "%H:%M:%S";
        std::string am = "AM";
        std::string pm = "PM";
        friend bool operator==(const Pattern &, const Pattern &) = default;
    };
    static Pattern Invariant() { return {}; }

    // Now, from the system clock in the local time zone.
    static DateTime Now();
    // Tests pin the clock; an empty function goes back to the system clock.
    static void SetNowForTesting(std::function<DateTime()> now);

    // The device pattern, looked up in the environment on first use.
    static const Pattern &DevicePattern();
    // Tests pin the device pattern; none looks it up again.
    static void SetDevicePatternForTesting(std::optional<Pattern> pattern);
    // The pattern of the named locale, or the invariant one when the locale is
    // C or POSIX, not installed, or not usable as said above.
    static Pattern PatternOfLocale(const std::string &name);
    // Whether Format writes every field of `pattern` and TryParse reads it back.
    static bool IsUsable(const Pattern &pattern);

    static std::string Format(const DateTime &time, const Pattern &pattern = DevicePattern());
    // False, and `time` untouched, when the text is in none of the accepted forms.
    static bool TryParse(std::string_view text, DateTime &time, const Pattern &pattern = DevicePattern());

    // The text of the earliest instant (1 January of year 1, midnight): what a
    // document that was never saved holds. 01/01/0001 00:00:00 in the invariant pattern.
    static std::string NeverSaved(const Pattern &pattern = DevicePattern());
};

} // namespace Engine
