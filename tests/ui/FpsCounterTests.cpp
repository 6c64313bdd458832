/*
 * Feeds the counter frames of exact length and checks the figures and bars it shows. Ten frames
 * are sampled and the eleventh turns them into a reading, so the tests step in elevens to stay in
 * phase with it. With the detailed view on, each reading also joins a list of at most sixty, which
 * feeds the bars, the average and the lowest, while the highest is held separately and sinks with
 * time.
 */
#include "content/ui/FpsCounterLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "ui/FpsCounter.h"
#include "uikit/HeapCounter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Quorv::Zindar::UI::FpsCounter;

namespace {

// The counter as the window builds it, switched on, fed frames of chosen lengths.
struct FpsCounterTest : ::testing::Test {
    // The screen state is static and shared between tests, so it is reset before the layout is
    // built and again in the destructor.
    FpsCounterTest() {
        Engine::UiScreen::ResetInternal();
        counter = layout.Build(world);
        counter->GetGameObject()->SetActive(true);
        // The main label is found by its object's name; if none matches, `reading` stays null and
        // Shown says so instead of crashing.
        for (Engine::Text *text : Texts())
            if (text->GetGameObject()->Name() == "Value") reading = text;
    }
    ~FpsCounterTest() override { Engine::UiScreen::ResetInternal(); }

    // `frames` frames of `seconds` each.
    void Frames(int frames, float seconds) { world.RunFrames(frames, seconds); }
    // One whole reading: ten samples of `rate` frames a second, then the frame that reads them.
    void Reading(float rate) { Frames(11, 1.0f / rate); }
    float BarHeight(std::size_t i) const {
        return counter->frameGraph[i]->GetGameObject()->GetComponent<Engine::RectTransform>()->SizeDelta().y;
    }
    std::string Shown() const { return reading ? reading->GetText() : "(no label)"; }
    const std::string &Figure(const char *name) const {
        for (Engine::Text *text : Texts())
            if (text->GetGameObject()->Name() == name) return text->GetText();
        // Returned by reference, so the fallback has to outlive the call.
        static const std::string none = "(no label)";
        return none;
    }
    std::vector<Engine::Text *> Texts() const {
        std::vector<Engine::Text *> texts;
        counter->GetGameObject()->GetComponentsInChildren(texts, true);
        return texts;
    }

    Engine::World world;
    Zindar::Content::Ui::FpsCounterLayout layout{nullptr};
    FpsCounter *counter = nullptr;
    Engine::Text *reading = nullptr;
};

} // namespace

TEST_F(FpsCounterTest, ASteadySixtyReadsSixtyOnEveryEleventhFrame) {
    Frames(10, 1.0f / 60.0f);
    EXPECT_EQ(Shown(), "") << "ten samples, no reading yet";
    Frames(1, 1.0f / 60.0f);
    EXPECT_EQ(Shown(), "60") << "single-precision 1/60 s still reads 60";
    // The frame that made the last reading was not a sample, so these ten are a full new set.
    Frames(10, 1.0f / 30.0f);
    EXPECT_EQ(Shown(), "60") << "the next reading waits for its eleventh frame";
    Frames(1, 1.0f / 30.0f);
    EXPECT_EQ(Shown(), "30");
}

TEST_F(FpsCounterTest, AReadingIsTheWholeRatesOfItsTenSamplesDividedWhole) {
    struct Case {
        const char *what;
        std::vector<float> rates; // one per sample, frames a second
        const char *shown;
    };
    // Each rate is cut to a whole number before the sum, and the sum is divided by ten without
    // remainder. Three 61s and seven 60s give 603, shown as 60; ten 45.5s give 450, shown as 45.
    // The stalled frame counts as 0 beside nine 60s, so 540 gives 54, where ten frames over their
    // 2.15 seconds would be under 5.
    const Case cases[] = {
        {"half at 50, half at 70", {50, 50, 50, 50, 50, 70, 70, 70, 70, 70}, "60"},
        {"the sum's remainder is dropped", {61, 61, 61, 60, 60, 60, 60, 60, 60, 60}, "60"},
        {"a sample's fraction is dropped",
         {45.5f, 45.5f, 45.5f, 45.5f, 45.5f, 45.5f, 45.5f, 45.5f, 45.5f, 45.5f},
         "45"},
        {"a stalled frame counts for almost nothing", {0.5f, 60, 60, 60, 60, 60, 60, 60, 60, 60}, "54"},
    };
    // One counter serves all cases, so each must use exactly eleven frames or the next would start
    // out of step.
    for (const Case &c : cases) {
        for (float rate : c.rates) Frames(1, 1.0f / rate);
        Frames(1, 1.0f); // the reading frame adds no sample, however long it is
        EXPECT_EQ(Shown(), c.shown) << c.what;
    }
}

TEST_F(FpsCounterTest, ItKeepsCountingWhileTheGameIsPausedAndSurvivesAZeroFrameTime) {
    // The time scale outlives the test and is put back at the end; the checks between are EXPECTs,
    // so a failure does not skip that.
    Engine::Time::SetTimeScale(0.0f);
    Reading(40.0f);
    EXPECT_EQ(Shown(), "40") << "unscaled time";
    Frames(11, 0.0f);
    EXPECT_FALSE(Shown().empty()) << "a zero frame time gives a capped reading, not a crash";
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(FpsCounterTest, TheDetailedViewKeepsTheLastSixtyReadingsWithAverageHighestAndLowest) {
    Reading(50.0f);
    EXPECT_EQ(counter->frameRate.size(), 0u) << "off: no readings kept";
    counter->ToggleDetailedFPS();
    ASSERT_NE(counter->detailedLogDisplay, nullptr);
    EXPECT_FALSE(counter->detailedLogDisplay->ActiveSelf()) << "shown by the next reading";

    Reading(50.0f);
    EXPECT_TRUE(counter->detailedLogDisplay->ActiveSelf());
    Reading(40.0f);
    Reading(30.0f);
    EXPECT_EQ(counter->average, 0.0f) << "no average before the fourth reading";
    Reading(20.0f);
    // 50 + 40 + 30 + 20 is 140, over four readings 35.
    EXPECT_FLOAT_EQ(counter->average, 35.0f);
    EXPECT_EQ(counter->highest, 50);
    EXPECT_EQ(counter->lowest, 20);
    EXPECT_EQ(Figure("avg"), "35");
    EXPECT_EQ(Figure("max"), "50");
    EXPECT_EQ(Figure("min"), "20");
    EXPECT_FLOAT_EQ(BarHeight(0), FpsCounter::kBarHeight) << "the highest reading fills its bar";
    EXPECT_FLOAT_EQ(BarHeight(3), FpsCounter::kBarHeight * 20.0f / 50.0f);
    EXPECT_FLOAT_EQ(BarHeight(4), 0.0f) << "no reading, no bar";
    EXPECT_FLOAT_EQ(BarHeight(59), 0.0f);

    // Four readings are already kept, so 56 more fill the list to sixty.
    for (int i = 0; i < 56; ++i) Reading(30.0f);
    ASSERT_EQ(counter->frameRate.size(), 60u);
    Reading(10.0f); // the 61st pushes out the first
    ASSERT_EQ(counter->frameRate.size(), 60u);
    EXPECT_EQ(counter->frameRate.front(), 40);
    EXPECT_EQ(counter->frameRate.back(), 10);
    EXPECT_EQ(counter->lowest, 10);
    // The 50 has left the list but still sets the scale, so 40 stands at four fifths of the bar
    // and 10 at one fifth.
    EXPECT_FLOAT_EQ(BarHeight(0), FpsCounter::kBarHeight * 40.0f / 50.0f) << "the bars show the last sixty";
    EXPECT_FLOAT_EQ(BarHeight(59), FpsCounter::kBarHeight * 10.0f / 50.0f);

    counter->ToggleDetailedFPS();
    // The switch takes effect with the next reading, and this 60 is not added to the list.
    Reading(60.0f);
    EXPECT_FALSE(counter->detailedLogDisplay->ActiveSelf()) << "switched off, the view goes";
    EXPECT_EQ(counter->frameRate.back(), 10) << "and keeps no more readings";
}

TEST_F(FpsCounterTest, APeakSinksOnceItHasStoodOutButNeverBelowSixty) {
    counter->detailedLog = true;
    Reading(120.0f);
    EXPECT_EQ(counter->highest, 120);
    Reading(40.0f);
    EXPECT_EQ(counter->highest, 120) << "the timeout holds it first";
    // Each reading at 40 takes 11 / 40 = 0.275 seconds, so the peak has 110 seconds to time out
    // and sink.
    for (int i = 0; i < 400; ++i) Reading(40.0f);
    EXPECT_EQ(counter->highest, 60) << "sunk to sixty and no further, though the bars stand at 40";
    EXPECT_FLOAT_EQ(BarHeight(59), FpsCounter::kBarHeight * 40.0f / 60.0f);
    Reading(61.0f);
    EXPECT_EQ(counter->highest, 61) << "a new peak is taken at once";
}

TEST_F(FpsCounterTest, ReadingAndTheDetailedViewAllocateNothingOnceWarm) {
    // Without a working counter the comparison at the end would prove nothing.
    if (!Quorv::UIKit::Testing::HeapCounterWorks()) GTEST_SKIP() << "no heap counter in this binary";
    counter->detailedLog = true;
    // These readings let first-time allocations happen before the count is taken. With the 70 that
    // follow they make 73, so the sixty-entry list also drops old entries while being measured.
    for (int i = 0; i < 3; ++i) Reading(50.0f + static_cast<float>(i));
    const std::uint64_t before = Quorv::UIKit::Testing::HeapAllocations();
    for (int i = 0; i < 70; ++i) Reading(30.0f + static_cast<float>(i % 40)); // the list fills and rolls over
    EXPECT_EQ(Quorv::UIKit::Testing::HeapAllocations(), before);
}
