/*
 * Follows the alpha and the input blocking of a CanvasGroup while a FadeTweener fades it in from 0
 * to 1 and out from 1 to 0. Each direction has its own animation, made at the first call and
 * replayed by later ones with the first key and completion action until ResetTweens discards it.
 * Starting one direction pauses the other. Time moves only through Seconds and Frames, so alpha
 * can be compared at exact moments.
 */
#include "HeapCounter.h"
#include "TweenTestContext.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "uikit/FadeTweener.h"
#include "uikit/TweenKey.h"

#include <gtest/gtest.h>

#include <functional>

using Quorv::GamedevKit::DataStructures::TweenKey;
using Quorv::GamedevKit::Utils::Easings;
using Quorv::UIKit::Testing::TweenTestContext;
using Quorv::UIKit::Tweeners::FadeTweener;

namespace {

struct FadeTweenerTest : ::testing::Test, TweenTestContext {
    FadeTweenerTest() {
        Engine::GameObject *cover = Element<Engine::CanvasGroup, FadeTweener>("cover");
        group = cover->GetComponent<Engine::CanvasGroup>();
        fader = cover->GetComponent<FadeTweener>();
        // Off to begin with, so that blocking seen later can only come from a fade.
        group->SetBlocksRaycasts(false);
    }

    Engine::CanvasGroup *group = nullptr;
    FadeTweener *fader = nullptr;
    // InQuad squares the progress: after half a second a fade-in stands at 0.5 * 0.5 = 0.25 and a
    // fade-out at 1 - 0.25 = 0.75.
    const TweenKey key{1.0f, Easings::Type::InQuad};
};

} // namespace

TEST_F(FadeTweenerTest, FadeInBlocksInputFromItsStartFadeOutReleasesItWhenDone) {
    // Starts as the opposite of what is expected, so an action that never ran would fail the check
    // too.
    bool blockedAtStart = false;
    int fadeIns = 0;
    fader->FadeIn(
        key, [&] { blockedAtStart = group->BlocksRaycasts(); }, [&] { ++fadeIns; });
    EXPECT_TRUE(blockedAtStart) << "input is blocked before the start action runs";
    EXPECT_EQ(group->Alpha(), 0.0f) << "preparing puts the group at the start at once";
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f) << "eased by the key";
    Seconds(0.5f);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(fadeIns, 1);

    bool blockedAtEnd = true;
    fader->FadeOut(key, nullptr, [&] { blockedAtEnd = group->BlocksRaycasts(); });
    EXPECT_EQ(group->Alpha(), 1.0f);
    Seconds(0.5f);
    EXPECT_TRUE(group->BlocksRaycasts()) << "still blocking while it fades";
    Seconds(0.5f);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(blockedAtEnd) << "input passes before the completion action runs";

    // Cleared by hand, so the replayed fade-in has to set it again itself.
    group->SetBlocksRaycasts(false);
    fader->FadeIn(key);
    EXPECT_TRUE(group->BlocksRaycasts()) << "every fade-in blocks again, replays too";
}

TEST_F(FadeTweenerTest, FadeInDuringAFadeOutPausesItAndStartsFromZero) {
    int fadeOuts = 0;
    fader->FadeOut(key, nullptr, [&] { ++fadeOuts; });
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.75f);

    fader->FadeIn(key);
    // Jumps from 0.75 to 0: a fade-in does not go on from the current alpha.
    EXPECT_EQ(group->Alpha(), 0.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f) << "the paused fade-out no longer writes";
    Seconds(2.0f);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(fadeOuts, 0) << "paused, not finished";

    // Passes no completion action, yet the count below rises to 1, because the replay keeps the
    // one from the first call.
    fader->FadeOut(key);
    EXPECT_EQ(group->Alpha(), 1.0f) << "the next play of the paused one restarts it";
    Seconds(1.0f);
    EXPECT_EQ(fadeOuts, 1) << "with the completion action of its first call";
}

TEST_F(FadeTweenerTest, CompletionActionsAreFixedUntilTheTweensAreReset) {
    int first = 0;
    int second = 0;
    fader->FadeOut(key, nullptr, [&] { ++first; });
    Seconds(1.0f);
    // With this quarter-second key the fade would be over at the check below; 0.75 is the value of
    // the first key halfway.
    fader->FadeOut(TweenKey(0.25f, Easings::Type::OutQuad), nullptr, [&] { ++second; });
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.75f) << "the replay keeps the first key";
    Seconds(0.5f);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);

    fader->FadeOut(key);
    Seconds(0.5f);
    // Discards the animation halfway, which leaves alpha at 0.75 and lets the next call take a new
    // key and action.
    fader->ResetTweens();
    EXPECT_FALSE(fader->IsPlaying());
    Seconds(2.0f);
    EXPECT_EQ(first, 2) << "the discarded animation never completes";
    EXPECT_FLOAT_EQ(group->Alpha(), 0.75f);

    fader->FadeOut(TweenKey(0.25f, Easings::Type::OutQuad), nullptr, [&] { ++second; });
    Seconds(0.25f);
    EXPECT_EQ(second, 1) << "a fresh animation with the new key and action";
    EXPECT_EQ(first, 2);
}

TEST_F(FadeTweenerTest, IgnoringTimeFadesWhileTheGameIsPaused) {
    struct Case {
        bool ignoreTime;
        float alphaAfterTwoSeconds;
    };
    const Case cases[] = {
        {true, 1.0f},  // real time: completes although the time scale is 0
        {false, 0.0f}, // game time: stands still at its start
    };
    for (const Case &c : cases) {
        // Needed in each round, because SetIgnoreTime affects only animations made after it; a
        // kept one would carry over the previous case's setting.
        fader->ResetTweens();
        fader->SetIgnoreTime(c.ignoreTime);
        world.SetTimeScale(0.0f);
        fader->FadeIn(key);
        Seconds(2.0f);
        EXPECT_EQ(group->Alpha(), c.alphaAfterTwoSeconds) << c.ignoreTime;
        world.SetTimeScale(1.0f);
    }

    // the setting applies to animations made afterwards: the game-time one stays
    world.SetTimeScale(0.0f);
    // No reset this time: the fade-in kept from the last case runs on game time and so stays at 0.
    fader->SetIgnoreTime(true);
    fader->FadeIn(key);
    Seconds(2.0f);
    EXPECT_EQ(group->Alpha(), 0.0f);
    world.SetTimeScale(1.0f);
}

TEST_F(FadeTweenerTest, ReplaysAllocateNothing) {
    if (!Quorv::UIKit::Testing::HeapCounterWorks()) GTEST_SKIP() << "another allocation counter is linked";
    int starts = 0;
    // Built once before counting starts, so that the measured loop does not convert a lambda to
    // std::function on each call.
    const std::function<void()> onStart = [&] { ++starts; };
    // These first calls make both animations, which may allocate. The loop below only replays
    // them.
    fader->FadeIn(key, onStart);
    fader->FadeOut(key, onStart);
    Frames(2);

    const std::uint64_t before = Quorv::UIKit::Testing::HeapAllocations();
    for (int round = 0; round < 3; ++round) {
        fader->FadeIn(key, onStart);
        // Half a fade, so each fade-out interrupts a playing fade-in and pausing is measured too.
        Seconds(0.5f);
        fader->FadeOut(key, onStart);
        Seconds(1.0f);
    }
    EXPECT_EQ(Quorv::UIKit::Testing::HeapAllocations() - before, 0u);
    // Two calls before the count and three rounds of two: 2 + 3 * 2 = 8, so every call ran its
    // start action.
    EXPECT_EQ(starts, 8);
}

// Does without the fixture, which would add a CanvasGroup.
TEST(FadeTweener, WithoutACanvasGroupItLogsAndDoesNothing) {
    TweenTestContext context;
    // Switched on and emptied before the element is made, because the message is logged during its
    // creation.
    Engine::Log::SetCapture(true);
    Engine::Log::ClearCaptured();
    auto *fader = context.Element<FadeTweener>("bare")->GetComponent<FadeTweener>();
    EXPECT_NE(Engine::Log::Captured().find("'bare'"), std::string::npos) << Engine::Log::Captured();
    Engine::Log::SetCapture(false);
    // Shared by all four actions below, so 0 proves that neither start nor completion ran in
    // either direction.
    int calls = 0;
    fader->FadeIn(
        TweenKey(1.0f, Easings::Type::OutQuad), [&] { ++calls; }, [&] { ++calls; });
    fader->FadeOut(
        TweenKey(1.0f, Easings::Type::OutQuad), [&] { ++calls; }, [&] { ++calls; });
    context.Seconds(2.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(fader->IsPlaying());
}
