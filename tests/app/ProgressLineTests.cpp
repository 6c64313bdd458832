/*
 * Pins down the exact text a progress line writes, using a string stream and a clock the test
 * moves by hand, so nothing waits on real time. The line reads its time from the fixture, which is
 * therefore made first and outlives it. Take empties the stream, so an expectation sees just what
 * was written since the last one.
 */
#include "app/ProgressLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using Zindar::App::ProgressLine;

namespace {

// A progress line on a string stream with a clock the test moves.
struct ProgressFixture {
    std::ostringstream out;
    double now = 100.0;
    ProgressLine::Clock clock = [this] { return now; };

    std::string Take() {
        std::string text = out.str();
        out.str("");
        return text;
    }
};

} // namespace

TEST(ProgressLine, AppearsOnlyAfterTheDelayAndRedrawsAtMostEveryInterval) {
    ProgressFixture f;
    ProgressLine line(f.out, true, f.clock);
    line.Update(1, 3, 0.0);
    f.now += 1.9;
    line.Update(1, 3, 120.0);
    EXPECT_EQ(f.Take(), "") << "a short run shows nothing";

    f.now += 0.2;
    // The line draws 2.1 s after it was made, and that draw starts the interval: 0.1 s later
    // nothing comes, 0.3 s later the next draw does.
    line.Update(2, 3, 300.0);
    EXPECT_EQ(f.Take(), "\rmatch 2 of 3, simulated 300.0 s");
    f.now += 0.1;
    line.Update(2, 3, 310.0);
    EXPECT_EQ(f.Take(), "") << "too soon after the last draw";
    f.now += 0.2;
    line.Update(3, 3, 5.5);
    EXPECT_EQ(f.Take(), "\rmatch 3 of 3, simulated 5.5 s  ") << "a shorter line blanks the old tail";

    line.Clear();
    EXPECT_EQ(f.Take(), "\r" + std::string(31, ' ') + "\r") << "cleared at the end";
    line.Clear();
    EXPECT_EQ(f.Take(), "") << "nothing left to clear";
}

TEST(ProgressLine, WritesNothingWhenNotATerminal) {
    ProgressFixture f;
    {
        ProgressLine line(f.out, false, f.clock);
        for (int i = 0; i < 10; ++i) {
            f.now += 5.0;
            line.Update(i + 1, 10, i * 60.0);
        }
        line.Clear();
    }
    EXPECT_EQ(f.out.str(), "");
}

TEST(ProgressLine, ALineLeftShowingIsClearedWhenItGoes) {
    ProgressFixture f;
    {
        ProgressLine line(f.out, true, f.clock);
        f.now += 3.0;
        line.Update(1, 1, 2.0);
        // Drops the drawn text, so that what follows comes from the destructor: 29 blanks for the
        // 29 characters of "match 1 of 1, simulated 2.0 s".
        f.Take();
    }
    EXPECT_EQ(f.Take(), "\r" + std::string(29, ' ') + "\r");
}
