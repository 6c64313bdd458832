/*
 * Checks how LocalClock turns a DateTime into text and back using strftime-like patterns for date
 * and time. Formatting uses the given pattern, while reading tries the device's pattern and also
 * accepts the invariant one and ISO 8601. The tables pair a pattern with a text or time, and
 * failed reads must leave the output alone. The last test replaces the clock and device pattern,
 * which the calls without a pattern argument use, and must put both back.
 */
#include "engine/files/LocalClock.h"

#include <gtest/gtest.h>

#include <string>

using Engine::LocalClock;
using DateTime = LocalClock::DateTime;
using Pattern = LocalClock::Pattern;

namespace {

const Pattern Invariant = LocalClock::Invariant();
const Pattern German{"%d.%m.%Y", "%T", "", ""};
// %r is the 12-hour time with its half of the day, so this pattern needs both words.
const Pattern American{"%m/%d/%Y", "%r", "AM", "PM"};
const Pattern British{"%d/%m/%Y", "%T", "am", "pm"};
// The %- flag drops the leading zero of day, month and hour; minutes and seconds keep theirs.
const Pattern Unpadded{"%-d.%-m.%Y", "%-H:%M:%S", "", ""};
const Pattern Japanese{"%Y年%m月%d日", "%H時%M分%S秒", "午前", "午後"};

// Day 14 cannot be taken for a month, hour 17 differs on a 12-hour clock, and the single-digit
// month, minute and second show the padding.
const DateTime PiDay{2024, 3, 14, 17, 5, 9};

} // namespace

TEST(LocalClock, FormatsWithThePatternsFields) {
    const struct {
        Pattern pattern;
        DateTime time;
        const char *expected;
    } cases[] = {
        {Invariant, PiDay, "03/14/2024 17:05:09"},
        {Invariant, DateTime{}, "01/01/0001 00:00:00"}, // the never-saved text
        {German, PiDay, "14.03.2024 17:05:09"},
        {American, PiDay, "03/14/2024 05:05:09 PM"},
        {American, DateTime{2024, 3, 14, 0, 0, 0}, "03/14/2024 12:00:00 AM"},
        {American, DateTime{2024, 3, 14, 12, 30, 0}, "03/14/2024 12:30:00 PM"},
        {Unpadded, DateTime{2024, 3, 4, 7, 5, 9}, "4.3.2024 7:05:09"},
        {Pattern{"%e/%m/%y", "%H:%M:%S"}, DateTime{2024, 3, 4, 7, 5, 9}, " 4/03/24 07:05:09"},
        {Japanese, PiDay, "2024年03月14日 17時05分09秒"},
    };
    // On the 12-hour clock 17 becomes 05 PM, 0 becomes 12 AM and 12 stays 12 PM. %e pads the day
    // with a space, so the 4th begins with a blank.
    for (const auto &c : cases) EXPECT_EQ(LocalClock::Format(c.time, c.pattern), c.expected);
    EXPECT_EQ(LocalClock::NeverSaved(Invariant), "01/01/0001 00:00:00");
}

// The order of the attempts shows where a text fits two patterns: 03/04/2024 is 3 April for the
// British device, though the invariant pattern would make it 4 March. 03/14/2024 does not fit the
// German pattern and falls through to the invariant one. Two-digit years turn at 50: 49 is 2049
// and 50 is 1950.
TEST(LocalClock, ReadsTheDevicePatternTheInvariantOneAndIso8601Leniently) {
    const struct {
        Pattern device;
        const char *text;
        DateTime expected;
    } cases[] = {
        {Invariant, "03/14/2024 17:05:09", PiDay},
        {Invariant, "  3/14/2024   17:5:9 ", PiDay}, // fewer digits, more space
        {Invariant, "01/01/0001 00:00:00", DateTime{}},
        {Invariant, "02/29/2024 00:00:00", DateTime{2024, 2, 29, 0, 0, 0}},
        {German, "14.03.2024 17:05:09", PiDay},
        {German, "03/14/2024 17:05:09", PiDay}, // a copy from a device with the invariant pattern
        {American, "03/14/2024 05:05:09 pm", PiDay},
        {American, "3/14/2024 5:05:09 PM", PiDay},
        {American, "03/14/2024 12:00:00 AM", DateTime{2024, 3, 14, 0, 0, 0}},
        {British, "03/04/2024 10:00:00", DateTime{2024, 4, 3, 10, 0, 0}}, // the device's own reading first
        {Unpadded, "4.3.2024 7:05:09", DateTime{2024, 3, 4, 7, 5, 9}},
        {Japanese, "2024年03月14日 17時05分09秒", PiDay},
        {Pattern{"%d/%m/%y", "%T"}, "14/03/49 17:05:09", DateTime{2049, 3, 14, 17, 5, 9}},
        {Pattern{"%d/%m/%y", "%T"}, "14/03/50 17:05:09", DateTime{1950, 3, 14, 17, 5, 9}},
        {Invariant, "2024-03-14T17:05:09", PiDay},
        {Invariant, "2024-03-14 17:05:09", PiDay},
        {Invariant, "2024-03-14T17:05:09.123456Z", PiDay},
        {Invariant, "2024-03-14T17:05:09+01:00", PiDay}, // the zone is not applied
        {Invariant, "2024-03-14T17:05:09-0530", PiDay},
        {Invariant, "2024-03-14T17:05", DateTime{2024, 3, 14, 17, 5, 0}},
        {Invariant, "2024-03-14", DateTime{2024, 3, 14, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        // No expected time equals this one, and leftover nines would show. A text without seconds,
        // such as 17:05, must therefore set them to 0.
        DateTime read{9, 9, 9, 9, 9, 9};
        ASSERT_TRUE(LocalClock::TryParse(c.text, read, c.device)) << c.text;
        EXPECT_EQ(read, c.expected) << c.text;
    }
}

TEST(LocalClock, RefusesTextsThatAreNotAnExistingTime) {
    const struct {
        Pattern device;
        const char *text;
    } cases[] = {
        {Invariant, ""},
        {Invariant, "yesterday"},
        {Invariant, "04/31/2024 10:00:00"}, // no 31 April
        {Invariant, "02/29/2023 10:00:00"}, // not a leap year
        {Invariant, "02/29/1900 10:00:00"}, // centuries are not, unless by 400
        {Invariant, "13/01/2024 10:00:00"},
        {Invariant, "01/01/0000 10:00:00"},
        {Invariant, "03/14/2024 24:00:00"},
        {Invariant, "03/14/2024 17:60:00"},
        {Invariant, "03/14/2024 17:05:60"},
        {Invariant, "03/14/2024 17:05:09 tomorrow"},
        {Invariant, "03/14/2024"},           // the time is part of the pattern
        {Invariant, "03/14/12024 17:05:09"}, // five-digit year
        {American, "03/14/2024 13:05:09 PM"},
        {German, "14.03.2024 17:05:09 PM"},
        {Invariant, "2024-3-14T17:05:09"}, // ISO fields have all their digits
        {Invariant, "2024-03-14T17:05:09+25:00"},
    };
    for (const auto &c : cases) {
        // Starts from a real time so that a parser that stores fields before it finds the bad one
        // is caught.
        DateTime read = PiDay;
        EXPECT_FALSE(LocalClock::TryParse(c.text, read, c.device)) << c.text;
        EXPECT_EQ(read, PiDay) << "untouched: " << c.text;
    }
}

// A pattern is usable only if its text leads back to the same time, so it needs every field down
// to the seconds and two distinct words for a 12-hour clock. Packed fields pass because their
// widths are fixed: 14032024 splits into 14, 03 and 2024.
TEST(LocalClock, OnlyPatternsThatReadBackServeAsTheDevicePattern) {
    const struct {
        Pattern pattern;
        bool usable;
    } cases[] = {
        {Invariant, true},
        {German, true},
        {American, true},
        {Japanese, true},
        {Pattern{"%b %d %Y", "%T"}, false},           // month names are not read
        {Pattern{"%d.%m.%Y", "%H:%M"}, false},        // no seconds
        {Pattern{"%m/%d/%Y", "%I:%M:%S"}, false},     // 12-hour without am/pm
        {Pattern{"%m/%d/%Y", "%r", "", ""}, false},   // am/pm without their words
        {Pattern{"%m/%d/%Y", "%r", "X", "X"}, false}, // the halves cannot be told apart
        {Pattern{"%Ey", "%T"}, false},
        {Pattern{"%d%m%Y", "%H%M%S"}, true}, // packed fields still come apart
    };
    for (const auto &c : cases)
        EXPECT_EQ(LocalClock::IsUsable(c.pattern), c.usable) << c.pattern.date << " " << c.pattern.time;

    // A locale that offers no pattern of its own, or does not exist, gives the invariant pattern
    // and no error.
    for (const char *name : {"", "C", "POSIX", "C.UTF-8", "xx_NOWHERE.UTF-8"})
        EXPECT_EQ(LocalClock::PatternOfLocale(name), Invariant) << name;
}

TEST(LocalClock, TestsPinTheClockAndTheDevicePattern) {
    // Both settings are shared by the whole process. The checks below are EXPECT and not ASSERT,
    // so a failed one still reaches the two calls that undo them.
    LocalClock::SetNowForTesting([] { return PiDay; });
    LocalClock::SetDevicePatternForTesting(German);
    EXPECT_EQ(LocalClock::Now(), PiDay);
    EXPECT_EQ(LocalClock::Format(LocalClock::Now()), "14.03.2024 17:05:09");
    EXPECT_EQ(LocalClock::NeverSaved(), "01.01.0001 00:00:00");
    // An empty function brings back the system clock, and nullopt lifts the pinned pattern.
    LocalClock::SetNowForTesting({});
    LocalClock::SetDevicePatternForTesting(std::nullopt);
    EXPECT_GE(LocalClock::Now().year, 2024) << "the system clock again";
}
