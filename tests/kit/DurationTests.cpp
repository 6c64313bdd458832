/*
 * Checks a clock value kept as whole minutes plus float seconds, whose total is 60 * minute +
 * second. Writing the seconds normalises both fields by carrying or borrowing minutes, whereas
 * writing the minute changes nothing else. Comparisons look at the total and the text shows the
 * two fields, so the tests check the total and the split separately. The last tests use the type
 * as a match countdown, taking off one frame at a time until the total is zero or less.
 */
#include "kit/Duration.h"

#include <gtest/gtest.h>

#include <cstdint>

using Quorv::GamedevKit::TimeAndDuration::Duration;

namespace {

// The minute goes in first because SetSecond normalises against the minute already there: 5 and
// then -0.016 borrows to give 4 and 59.984. With the calls swapped there would be no minute 5 to
// borrow from, and SetMinute would overwrite whatever minute the carry had produced.
Duration At(std::int32_t minute, float second) {
    Duration d;
    d.SetMinute(minute);
    d.SetSecond(second);
    return d;
}

// Both comparisons hold only when the total is exactly `seconds`.
bool TotalIs(const Duration &d, float seconds) { return d >= seconds && d <= seconds; }

} // namespace

TEST(Duration, SecondsWritesCarryByTheNearestWholeSecond) {
    struct Case {
        std::int32_t minute;
        float written;
        std::int32_t expectedMinute;
        float expectedSecond;
        const char *meaning;
    };
    // The written seconds are rounded to a whole number, halves to even, to decide how many
    // minutes carry, while the fraction stays in the seconds: 119.6 rounds to 120, so 2 minutes
    // carry and -0.4 remains. A write on the far side of zero from the minute borrows instead: 5
    // and -130 total 170, which is 2 minutes and 50 seconds. An exact borrow may stop at 60, since
    // 3 * 60 + 60 is the same 240 as 5 * 60 - 60.
    const Case cases[] = {
        {0, 0.0f, 0, 0.0f, "zero stays zero"},
        {0, 300.0f, 5, 0.0f, "whole minutes carry out"},
        {0, 59.4f, 0, 59.4f, "below a minute nothing carries"},
        {0, 119.6f, 2, -0.4f, "rounds up to 120 s, leaving slightly negative seconds"},
        {0, 119.5f, 2, -0.5f, "a half rounds to the even 120"},
        {0, -0.006f, 0, -0.006f, "a small negative stays with minute 0"},
        {0, -61.0f, -1, -1.0f, "negative carry truncates toward zero"},
        {5, 30.0f, 5, 30.0f, "in range at a positive minute"},
        {5, 90.0f, 6, 30.0f, "carry at a positive minute"},
        {5, -0.016f, 4, 59.984f, "borrow one minute"},
        {5, -130.0f, 2, 50.0f, "borrow several minutes"},
        {5, -60.0f, 3, 60.0f, "an exact borrow leaves 60 seconds"},
        {-2, -30.0f, -2, -30.0f, "in range at a negative minute"},
        {-2, -90.0f, -3, -30.0f, "carry at a negative minute"},
        {-2, 30.0f, -1, -30.0f, "lend one minute back"},
    };
    for (const Case &c : cases) {
        const Duration d = At(c.minute, c.written);
        EXPECT_EQ(d.Minute(), c.expectedMinute) << c.meaning;
        EXPECT_NEAR(d.Second(), c.expectedSecond, 1e-4f) << c.meaning;
        // The tolerance is wider than for the seconds alone because neighbouring floats near a
        // total of 300 are already about 3e-5 apart.
        EXPECT_NEAR(d.Second() + 60.0f * static_cast<float>(d.Minute()), 60.0f * c.minute + c.written, 1e-3f)
            << c.meaning << ": the total is kept";
    }
}

TEST(Duration, EveryNormalisingWriteKeepsTheTotal) {
    // Writes on the far side of zero from the minutes, near whole minutes,
    // where the rounded carry and the fmod remainder disagree.
    struct Case {
        std::int32_t minute;
        float written;
    };
    const Case cases[] = {
        {5, -59.6f}, {5, -59.5f},  {5, -59.4f},  {5, -60.0f},  {5, -60.4f},   {5, -119.6f}, {5, -120.0f},
        {5, -0.4f},  {5, -300.0f}, {5, -299.6f}, {5, 59.6f},   {5, 119.6f},   {5, 120.0f},  {1, -59.6f},
        {-5, 59.6f}, {-5, 59.5f},  {-5, 59.4f},  {-5, 60.0f},  {-5, 60.4f},   {-5, 119.6f}, {-5, 120.0f},
        {-5, 0.4f},  {-5, 300.0f}, {-5, 299.6f}, {-5, -59.6f}, {-5, -119.6f}, {-1, 59.6f},  {0, 59.6f},
        {0, -59.6f}, {0, 119.6f},  {0, -119.6f}, {0, 60.0f},   {0, -60.0f},   {0, 180.0f},  {0, -180.0f},
    };
    for (const Case &c : cases) {
        const Duration d = At(c.minute, c.written);
        // The expected total comes from the raw inputs, so 5 and -59.6 must still add up to 240.4
        // after the split. A carry and a remainder that disagree about the minute would miss it by
        // a whole 60 seconds.
        const float total = 60.0f * static_cast<float>(c.minute) + c.written;
        EXPECT_NEAR(d.Second() + 60.0f * static_cast<float>(d.Minute()), total, 1e-3f)
            << "minute " << c.minute << ", seconds written " << c.written << " gave " << d.Minute() << ", "
            << d.Second();
    }
}

TEST(Duration, TakingAlmostAMinuteOffWholeMinutesBorrowsOnlyOne) {
    // 300 - 59.6 is 240.4, hence 4 minutes and 0.4 seconds. Borrowing a second minute would give 3
    // and 60.4, which has the right total but the wrong split.
    const Duration fromPositive = Duration(5, 0.0f) - Duration(0, 59.6f);
    EXPECT_EQ(fromPositive.Minute(), 4);
    EXPECT_NEAR(fromPositive.Second(), 0.4f, 1e-4f);

    const Duration fromNegative = Duration(-5, 0.0f) + Duration(0, 59.6f);
    EXPECT_EQ(fromNegative.Minute(), -4);
    EXPECT_NEAR(fromNegative.Second(), -0.4f, 1e-4f);
}

TEST(Duration, ConstructorsNormaliseTheirSeconds) {
    const Duration fromSeconds(300.0f);
    EXPECT_EQ(fromSeconds.Minute(), 5);
    EXPECT_EQ(fromSeconds.Second(), 0.0f);

    const Duration fromBoth(1, 125.0f);
    EXPECT_EQ(fromBoth.Minute(), 3);
    EXPECT_EQ(fromBoth.Second(), 5.0f);

    const Duration zero(0.0f);
    EXPECT_EQ(zero.Minute(), 0);
    EXPECT_EQ(zero.Second(), 0.0f);
    EXPECT_EQ(zero.ToString(), "00:00");
    EXPECT_EQ(Duration().ToString(), "00:00");
}

TEST(Duration, WritingMinuteAloneNeverTouchesSeconds) {
    Duration d(0, 45.5f);
    // The pair -3 and 45.5 now stands for -180 + 45.5 = -134.5 seconds; the fields are left with
    // opposite signs.
    d.SetMinute(-3);
    EXPECT_EQ(d.Minute(), -3);
    EXPECT_EQ(d.Second(), 45.5f) << "no normalisation even though the signs now disagree";
    d.SetMinute(7);
    EXPECT_EQ(d.Second(), 45.5f);
}

TEST(Duration, TextShowsTwoDigitsOfMinutesAndWholeSeconds) {
    struct Case {
        Duration duration;
        const char *text;
    };
    // Fractions of a second are cut off, not rounded, so 9.99 still reads 09 and 59.984 reads 59.
    // Minutes are padded to two digits but not limited to them, as 123 shows.
    const Case cases[] = {
        {At(5, 0.0f), "05:00"},    {At(4, 59.984f), "04:59"},   {At(0, 9.5f), "00:09"},
        {At(0, 9.99f), "00:09"},   {At(0, 10.0f), "00:10"},     {At(12, 0.4f), "12:00"},
        {At(123, 7.2f), "123:07"}, {Duration(119.6f), "02:00"}, // negative seconds show as 00
        {At(0, -0.006f), "00:00"}, {At(3, -60.0f), "01:60"},    // an exact borrow shows its 60
    };
    for (const Case &c : cases) EXPECT_EQ(c.duration.ToString(), c.text);
}

TEST(Duration, ComparesItsTotalWithPlainSeconds) {
    const Duration d(2, 30.0f);
    EXPECT_TRUE(d >= 150.0f);
    EXPECT_TRUE(d <= 150.0f);
    EXPECT_FALSE(d < 150.0f);
    EXPECT_FALSE(d > 150.0f);
    EXPECT_TRUE(d > 149.9f);
    EXPECT_TRUE(d < 150.1f);
    // minute 2 with second -0.4 is 119.6 in total
    EXPECT_TRUE(Duration(119.6f) < 119.7f);
    EXPECT_TRUE(Duration(119.6f) > 119.5f);
}

TEST(Duration, AdditionAndSubtractionNormaliseTheSummedSeconds) {
    const Duration sum = Duration(1, 50.0f) + Duration(0, 20.0f);
    EXPECT_EQ(sum.Minute(), 2);
    EXPECT_NEAR(sum.Second(), 10.0f, 1e-5f);

    const Duration borrowed = Duration(1, 10.0f) - Duration(0, 20.0f);
    EXPECT_EQ(borrowed.Minute(), 0);
    EXPECT_NEAR(borrowed.Second(), 50.0f, 1e-5f);

    // Taking the minutes apart gives -1 with 10 seconds, a total of -50, which settles as minute 0
    // and second -50. A zero minute therefore says nothing about the sign of the total.
    const Duration belowZero = Duration(0, 10.0f) - Duration(1, 0.0f);
    EXPECT_EQ(belowZero.Minute(), 0);
    EXPECT_NEAR(belowZero.Second(), -50.0f, 1e-5f);
    EXPECT_TRUE(TotalIs(belowZero, -50.0f));
}

TEST(Duration, OneFrameOffAFreshMatchClock) {
    const Duration clock = Duration(5, 0.0f) - Duration(0.016f);
    EXPECT_EQ(clock.Minute(), 4);
    EXPECT_NEAR(clock.Second(), 59.984f, 1e-4f);
    EXPECT_EQ(clock.ToString(), "04:59");
}

TEST(Duration, TheLastFrameTakesTheClockToZeroOrBelow) {
    // A frame seldom lands exactly on zero: here 0.01 - 0.016 leaves -0.006. An end test for
    // equality with zero would miss it, so the check has to be "zero or less".
    const Duration clock = Duration(0.01f) - Duration(0.016f);
    EXPECT_EQ(clock.Minute(), 0);
    EXPECT_NEAR(clock.Second(), -0.006f, 1e-6f);
    EXPECT_TRUE(clock <= 0.0f) << "the signal that ends a match";
}

TEST(Duration, AFullMatchCountsDownSteadilyToZero) {
    // Five minutes at 60 frames a second: the text never jumps backwards, the
    // minute never goes negative and the clock ends within a frame of 300 s.
    Duration clock(300.0f);
    const Duration frame(0.016f);
    int frames = 0;
    float previousTotal = 300.0f;
    while (!(clock <= 0.0f)) {
        clock = clock - frame;
        ++frames;
        ASSERT_GE(clock.Minute(), 0) << "frame " << frames;
        // The bound includes 60 because an exact borrow may leave a full 60 in the seconds.
        ASSERT_LE(clock.Second(), 60.0f) << "frame " << frames;
        const float total = clock.Second() + 60.0f * static_cast<float>(clock.Minute());
        // Strictly less, so a frame lost to rounding or a minute borrowed twice fails at the frame
        // where it happens.
        ASSERT_LT(total, previousTotal) << "frame " << frames;
        previousTotal = total;
        ASSERT_LE(frames, 20000) << "the clock never reached zero";
    }
    // 300 / 0.016 is 18750 frames; the slack of 2 allows for float error built up over that many
    // subtractions.
    EXPECT_NEAR(frames, 18750, 2);
    EXPECT_EQ(clock.ToString(), "00:00");
}
