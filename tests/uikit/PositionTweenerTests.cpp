/*
 * Checks how PositionTweener moves a RectTransform in to its resting position, out from it, and
 * shakes it about it. The tests also pin down that a direction, once used, replays its first tween
 * instead of taking new arguments, and that a punch occupies the same slot as MoveFrom. Time
 * passes only through the frames that the inherited context runs.
 */
#include "TweenTestContext.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "uikit/PositionTweenKey.h"
#include "uikit/PositionTweener.h"
#include "uikit/PunchTweenKey.h"
#include "uikit/TweenKey.h"

#include <gtest/gtest.h>

using Quorv::GamedevKit::DataStructures::TweenKey;
using Quorv::GamedevKit::Utils::Easings;
using Quorv::UIKit::PunchTweenKey;
using Quorv::UIKit::Testing::TweenTestContext;
using Quorv::UIKit::Tweeners::PositionTweener;
using Quorv::Zindar::UI::PositionTweenKey;

namespace {

// A button resting at (10, 50).
struct PositionTweenerTest : ::testing::Test, TweenTestContext {
    // The base classes are built first, so the world and its runner already exist here. The
    // position is set before the tweener is added, so that (10, 50) is the anchor it works from.
    PositionTweenerTest() {
        Engine::GameObject *button = Element<Engine::RectTransform>("button");
        rect = button->GetComponent<Engine::RectTransform>();
        rect->SetAnchoredPosition({10.0f, 50.0f});
        mover = button->AddComponent<PositionTweener>();
    }

    glm::vec2 Position() const { return rect->AnchoredPosition(); }

    Engine::RectTransform *rect = nullptr;
    PositionTweener *mover = nullptr;
    const TweenKey key{1.0f, Easings::Type::OutQuad};
};

} // namespace

TEST_F(PositionTweenerTest, MoveToComesInFromTheOffsetAndMoveFromLeavesByIt) {
    const PositionTweenKey show{{0.0f, -200.0f}, key};
    mover->MoveTo(show.offset, show.tweenKey);
    EXPECT_EQ(Position(), glm::vec2(10.0f, -150.0f)) << "preparing moves it to anchor + offset at once";
    Seconds(0.5f);
    // OutQuad gives 1 − 0.5² = 0.75 at half time, so y is 0 here.
    EXPECT_FLOAT_EQ(Position().y, -150.0f + 200.0f * 0.75f);
    Seconds(0.5f);
    EXPECT_EQ(Position(), glm::vec2(10.0f, 50.0f));

    mover->MoveFrom({0.0f, 200.0f}, key);
    EXPECT_EQ(Position(), glm::vec2(10.0f, 50.0f));
    Seconds(1.0f);
    EXPECT_EQ(Position(), glm::vec2(10.0f, -150.0f)) << "anchor − offset";
}

TEST_F(PositionTweenerTest, ASecondMoveToReplaysTheFirstOffsetAndAction) {
    int first = 0;
    int second = 0;
    mover->MoveTo({0.0f, -200.0f}, key, nullptr, [&] { ++first; });
    Seconds(0.5f);
    // Offset, key and action of this call are all dropped. Had the offset been used, the move
    // would start from (310, 50).
    mover->MoveTo({300.0f, 0.0f}, TweenKey(0.25f, Easings::Type::InQuad), nullptr, [&] { ++second; });
    EXPECT_EQ(Position(), glm::vec2(10.0f, -150.0f)) << "a replay jumps back to the first start";
    // The replay needs the first key's full second, not 0.25 s. The run cut short at 0.5 s never
    // completed, so the first action counts once.
    Seconds(1.0f);
    EXPECT_EQ(Position(), glm::vec2(10.0f, 50.0f));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(PositionTweenerTest, MoveToAndMoveFromExcludeEachOther) {
    int movedOut = 0;
    mover->MoveFrom({0.0f, 200.0f}, key, nullptr, [&] { ++movedOut; });
    Seconds(0.5f);
    bool inStartsAfterOutPaused = false;
    // Despite its name, the flag records whether the tweener was still playing when the start
    // action ran, so false is the wanted result.
    mover->MoveTo({0.0f, -200.0f}, key, [&] { inStartsAfterOutPaused = mover->IsPlaying(); });
    EXPECT_FALSE(inStartsAfterOutPaused) << "the start action runs with the other one paused";
    // Long enough for both tweens to finish, so a zero count shows that the outward move was
    // stopped for good and not merely delayed.
    Seconds(2.0f);
    EXPECT_EQ(Position(), glm::vec2(10.0f, 50.0f));
    EXPECT_EQ(movedOut, 0);
    EXPECT_FALSE(mover->IsPlaying());
}

TEST_F(PositionTweenerTest, PunchEndsExactlyAtTheAnchorAndServesMoveFromToo) {
    // start the punch away from the anchor: it must still end on it
    mover->MoveTo({0.0f, -200.0f}, key);
    Seconds(0.5f);
    const glm::vec2 before = Position();
    // Starts off the anchor, so the check below fails if the completion action never runs.
    glm::vec2 landedAt{0.0f};
    int punches = 0;
    const PunchTweenKey punch({20.0f, 10.0f, 99.0f}, 0.5f, 5, 0.5f);
    mover->Punch(punch, nullptr, [&] {
        landedAt = Position();
        ++punches;
    });
    Frames(1);
    EXPECT_NE(Position(), before) << "it shakes";
    // With the frame above this makes 0.625 s, one frame more than the punch lasts.
    Seconds(0.5f);
    EXPECT_EQ(landedAt, glm::vec2(10.0f, 50.0f)) << "set back to the anchor before the completion action";
    EXPECT_EQ(Position(), glm::vec2(10.0f, 50.0f));

    // the from slot is taken: MoveFrom replays the punch
    mover->MoveFrom({0.0f, 200.0f}, key);
    // The replayed punch lasts its own 0.5 s whatever key was passed, so one second covers it.
    Seconds(1.0f);
    EXPECT_EQ(Position(), glm::vec2(10.0f, 50.0f)) << "not at anchor − offset";
    EXPECT_EQ(punches, 2);
}

TEST(PositionTweener, WithoutARectTransformItLogsAndDoesNothing) {
    TweenTestContext context;
    Engine::Log::SetCapture(true);
    Engine::Log::ClearCaptured();
    auto *mover = context.Element<PositionTweener>("bare")->GetComponent<PositionTweener>();
    EXPECT_NE(Engine::Log::Captured().find("RectTransform"), std::string::npos) << Engine::Log::Captured();
    Engine::Log::SetCapture(false);
    int calls = 0;
    const TweenKey key(1.0f, Easings::Type::OutQuad);
    // Start and completion actions share one counter, so a single stray call from any of the three
    // methods shows up.
    mover->MoveTo(
        {1.0f, 1.0f}, key, [&] { ++calls; }, [&] { ++calls; });
    mover->MoveFrom(
        {1.0f, 1.0f}, key, [&] { ++calls; }, [&] { ++calls; });
    mover->Punch(PunchTweenKey({1.0f, 1.0f, 0.0f}, 1.0f, 2, 1.0f), [&] { ++calls; });
    context.Seconds(2.0f);
    EXPECT_EQ(calls, 0);
}
