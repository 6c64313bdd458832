/*
 * Drives tweens through a world's runner and checks their values, completion actions and return to
 * the pool. Tween::To, Rotate and Punch hand out a handle to a pooled tween; settings are chained
 * on it, Restart or Play sets it going, and each frame the runner advances it. A finished tween
 * goes back to the pool unless it is kept for replay, and from then on every copy of its handle
 * tests false. Durations are mostly whole numbers of frames, so a test can name the exact frame on
 * which something must happen.
 */
#include "HeapCounter.h"
#include "TweenTestContext.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "uikit/tween/Tween.h"
#include "uikit/tween/TweenPool.h"
#include "uikit/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <functional>

using Quorv::GamedevKit::Utils::Easings;
using Quorv::UIKit::Testing::TweenTestContext;
using Quorv::UIKit::Tweening::Tween;
using Quorv::UIKit::Tweening::TweenHandle;
using Quorv::UIKit::Tweening::TweenPool;

namespace {

struct TweenTest : ::testing::Test, TweenTestContext {
    float value = 0.0f;
    int completions = 0;

    // value 0 → 10 over 1 s, kept for replay, counting completions
    TweenHandle Counted(float duration = 1.0f) {
        TweenHandle tween = Tween::To(&value, 10.0f, duration);
        // Being kept, the tween holds its place in the pool after finishing, so the tests that use
        // this helper also kill it.
        tween->SetKeepOnComplete(true).SetOnComplete([this] { ++completions; });
        return tween;
    }
};

} // namespace

TEST_F(TweenTest, TheLinearEaseMovesEvenlyAndIsNoKitCurve) {
    value = 0.0f;
    TweenHandle tween = Tween::To(&value, 10.0f, 1.0f);
    // Linear gives the plain share of elapsed time: a quarter of the second makes 10 * 0.25 = 2.5.
    tween->SetEase(Quorv::UIKit::Tweening::Ease::Linear).Restart();
    for (float expected : {2.5f, 5.0f, 7.5f}) {
        Seconds(0.25f);
        EXPECT_FLOAT_EQ(value, expected);
    }
    EXPECT_TRUE(Quorv::UIKit::Tweening::Ease::Linear.IsLinear());
    for (int curve = 0; curve < 30; ++curve)
        EXPECT_FALSE(Quorv::UIKit::Tweening::Ease::Linear == static_cast<Easings::Type>(curve)) << curve;
    EXPECT_TRUE(Quorv::UIKit::Tweening::Ease(Easings::Type::InQuad) == Easings::Type::InQuad);
}

TEST_F(TweenTest, EasingShapesTheValueBetweenTheEnds) {
    struct Case {
        Easings::Type ease;
        float halfway; // value at 0.5 s of 1 s, from 0 to 10
    };
    const Case cases[] = {
        {Easings::Type::OutQuad, 7.5f},   // 1 − (1 − 0.5)²
        {Easings::Type::InQuad, 2.5f},    // 0.5²
        {Easings::Type::InOutQuad, 5.0f}, // the second half's formula at 0.5
        {Easings::Type::InCubic, 1.25f},  // 0.5³
    };
    for (const Case &c : cases) {
        // The tween takes its start from value when it is made. Without going back to 0, the
        // second case would start at 10, its own end, and never move.
        value = 0.0f;
        TweenHandle tween = Tween::To(&value, 10.0f, 1.0f);
        tween->SetEase(c.ease).Restart();
        Seconds(0.5f);
        EXPECT_FLOAT_EQ(value, c.halfway) << static_cast<int>(c.ease);
        Seconds(0.5f);
        // Compared exactly, not within a float tolerance: the last frame has to write the end
        // value itself and not a computed one close to it.
        EXPECT_EQ(value, 10.0f) << "the end value is set exactly";
        EXPECT_FALSE(tween) << "not kept: back in the pool once finished";
    }
}

TEST_F(TweenTest, StartValueIsAppliedAtOnceAndNothingPlaysUntilAsked) {
    value = 3.0f;
    TweenHandle tween = Counted();
    EXPECT_EQ(value, 3.0f) << "making reads the start, it does not write";
    tween->SetFrom(-4.0f);
    EXPECT_EQ(value, -4.0f);
    Seconds(2.0f);
    EXPECT_EQ(value, -4.0f) << "a new tween does not start by itself";
    EXPECT_FALSE(tween.IsPlaying());

    tween->Play();
    Seconds(0.5f);
    // The way from -4 to 10 is 14 long and the default curve has covered 0.75 of it at half time,
    // so value stands at -4 + 10.5 = 6.5.
    EXPECT_FLOAT_EQ(value, -4.0f + 14.0f * 0.75f) << "from the start value set, eased by the default curve";
    tween.Kill();
}

TEST_F(TweenTest, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
    struct Case {
        float timeScale;
        bool realTime;
        float notYet;   // seconds of frames after which it still runs
        float finished; // seconds after which it has completed
    };
    // In each case notYet is one frame of 0.125 s short of finished. At half speed, 15 frames give
    // 0.9375 s of tween time and the 16th completes it; at double speed, 3 frames give 0.75 s and
    // the 4th completes it.
    const Case cases[] = {
        {0.5f, false, 1.875f, 2.0f}, // half speed: a 1 s tween takes 2 s of frames
        {2.0f, false, 0.375f, 0.5f},
        {0.5f, true, 0.875f, 1.0f}, // real time ignores the scale
        {0.0f, true, 0.875f, 1.0f}, // and plays while the game is paused
    };
    for (const Case &c : cases) {
        world.SetTimeScale(c.timeScale);
        completions = 0;
        // From the second case on, value already stands at 10 and the tween has no distance to
        // cover. It still runs its full time and completes, which is what is checked here.
        TweenHandle tween = Counted();
        tween->SetRealTime(c.realTime).Restart();
        Seconds(c.notYet);
        EXPECT_EQ(completions, 0) << c.timeScale << (c.realTime ? " real" : " game");
        EXPECT_TRUE(tween.IsPlaying());
        Seconds(c.finished - c.notYet);
        EXPECT_EQ(completions, 1) << c.timeScale << (c.realTime ? " real" : " game");
        tween.Kill();
    }
}

TEST_F(TweenTest, GameTimeStandsStillWhileTheGameIsPaused) {
    TweenHandle tween = Counted();
    tween->Restart();
    Seconds(0.5f);
    const float halfway = value;
    world.SetTimeScale(0.0f);
    Seconds(5.0f);
    EXPECT_EQ(value, halfway);
    EXPECT_EQ(completions, 0);
    world.SetTimeScale(1.0f);
    // Half a second is enough only because the half played before the pause still counts.
    Seconds(0.5f);
    EXPECT_EQ(completions, 1);
    tween.Kill();
}

TEST_F(TweenTest, PauseHoldsPlayResumesRestartGoesBackToTheStart) {
    TweenHandle tween = Counted();
    tween->SetEase(Easings::Type::InQuad).SetFrom(0.0f).Restart();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);

    tween->Pause();
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(value, 2.5f) << "paused";
    EXPECT_FALSE(tween.IsPlaying());

    tween->Play();
    Seconds(0.25f);
    // The second spent paused adds nothing, so 0.5 + 0.25 s have been played, and InQuad gives 10
    // * 0.75² = 5.625.
    EXPECT_FLOAT_EQ(value, 10.0f * 0.75f * 0.75f) << "resumed where it stood, not restarted";

    tween->Restart();
    EXPECT_EQ(value, 0.0f) << "a restart jumps back to the start value at once";
    Seconds(1.0f);
    EXPECT_EQ(completions, 1);

    // The finished tween is still held, with its time at the end, so Play finds nothing left to
    // run; only Restart takes it back to the start.
    tween->Play();
    Seconds(1.0f);
    EXPECT_EQ(completions, 1) << "Play does not replay a finished tween";
    tween->Restart();
    Seconds(1.0f);
    EXPECT_EQ(completions, 2) << "a kept tween replays, completion and all";
    tween.Kill();
}

TEST_F(TweenTest, KillStopsWithoutCompletingAndFreesTheTween) {
    const std::size_t inUse = TweenPool::InUseCount();
    TweenHandle tween = Counted();
    tween->Restart();
    Seconds(0.5f);
    const float halfway = value;
    // Copying a handle takes no second tween from the pool, so one Kill brings the count back to
    // where it began.
    TweenHandle copy = tween;
    tween.Kill();
    EXPECT_FALSE(tween);
    EXPECT_FALSE(copy) << "every handle to it goes stale";
    EXPECT_FALSE(copy.IsPlaying());
    EXPECT_EQ(TweenPool::InUseCount(), inUse);
    Seconds(1.0f);
    EXPECT_EQ(completions, 0) << "the completion action never runs";
    EXPECT_EQ(value, halfway) << "the value stays where it was";

    // the freed tween is reused; the stale handle must not reach the new one
    float other = 0.0f;
    TweenHandle next = Tween::To(&other, 1.0f, 1.0f);
    copy.Kill();
    ASSERT_TRUE(next);
    next->Restart();
    Seconds(1.0f);
    EXPECT_EQ(other, 1.0f);
}

TEST_F(TweenTest, CompletionActionsMayKillRestartOrMakeTweens) {
    // another playing tween, killed by the first one's completion
    float second = 0.0f;
    TweenHandle first = Counted();
    TweenHandle victim = Tween::To(&second, 1.0f, 2.0f);
    int victimCompletions = 0;
    victim->SetOnComplete([&] { ++victimCompletions; }).Restart();
    // Replaces the action set by Counted, so it has to raise completions itself. The handles are
    // captured by reference and must outlive the tween.
    first->SetOnComplete([&] {
        ++completions;
        victim.Kill();
        first.Kill(); // its own: takes effect once the action returns
    });
    first->Restart();
    Seconds(1.0f);
    EXPECT_EQ(completions, 1);
    // The victim needs 2 s and was killed after 1 s; this second takes it past the time at which
    // it would have completed.
    Seconds(1.0f);
    EXPECT_EQ(victimCompletions, 0);
    EXPECT_FALSE(first);
    EXPECT_FALSE(victim);
    TweenHandle reused = Tween::To(&second, 0.0f, 0.25f);
    reused->Restart();
    Seconds(0.25f);
    EXPECT_EQ(completions, 1) << "a freed tween comes back without its old completion action";

    // a tween that replays itself from its completion, and makes another one
    int loops = 0;
    float made = 0.0f;
    TweenHandle spawned;
    TweenHandle looping = Tween::To(&value, 10.0f, 0.5f);
    // The first tween left value at 10, so the start is set to 0 explicitly; a start read from
    // value would equal the end.
    looping->SetFrom(0.0f).SetKeepOnComplete(true).SetOnComplete([&] {
        if (++loops == 1) {
            spawned = Tween::To(&made, 4.0f, 0.25f);
            spawned->Restart();
        }
        // The first two completions restart the tween and the third lets it rest. It therefore
        // completes at 0.5, 1.0 and 1.5 s, all within the 1.75 s of frames run below.
        if (loops < 3) looping->Restart();
    });
    looping->Restart();
    Seconds(0.5f);
    EXPECT_EQ(loops, 1);
    EXPECT_EQ(made, 0.0f) << "made during a frame: it starts with the next one";
    EXPECT_EQ(value, 0.0f) << "restarted from its completion";
    Seconds(0.25f);
    EXPECT_EQ(made, 4.0f);
    Seconds(1.0f);
    EXPECT_EQ(loops, 3);
    EXPECT_FALSE(looping.IsPlaying());
    looping.Kill();
}

TEST_F(TweenTest, ATweenStartedByACompletionBeginsWithTheNextFrame) {
    float a = 0.0f;
    float b = 0.0f;
    TweenHandle tweenA = Tween::To(&a, 1.0f, 0.5f);
    TweenHandle tweenB = Tween::To(&b, 1.0f, 0.5f);
    tweenA->SetKeepOnComplete(true);
    tweenB->SetKeepOnComplete(true);
    struct Chain {
        TweenHandle first;
        TweenHandle second;
        // Points at the float written by the second tween, which differs between the two rounds.
        const float *secondValue;
    };
    // both ways round, so the started one once sits after the other in the pool
    for (const Chain &chain : {Chain{tweenA, tweenB, &b}, Chain{tweenB, tweenA, &a}}) {
        chain.first->SetOnComplete([second = chain.second] { second->Restart(); });
        // In the second round this tween still carries the action from the first, which would
        // restart the other tween once it completes.
        chain.second->SetOnComplete(nullptr);
        chain.first->Restart();
        Seconds(0.5f);
        // In the second round this float ended the first one at 1. It reads 0 because Restart
        // writes the start value at once, before any frame advances the tween.
        EXPECT_EQ(*chain.secondValue, 0.0f) << "started during this frame: not advanced by it";
        Frames(1);
        EXPECT_GT(*chain.secondValue, 0.0f);
        // Together with the single frame above this makes 0.625 s, so the second tween, 0.5 s
        // long, has finished before the next round reuses it.
        Seconds(0.5f);
    }
    tweenA.Kill();
    tweenB.Kill();
}

TEST_F(TweenTest, FastRotationTurnsPastAFullCircle) {
    // The constructor takes w first, so this is the identity, no rotation.
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    TweenHandle tween = Tween::Rotate(&rotation, glm::vec3(0.0f), 1.0f, Tween::RotateMode::Fast);
    tween->SetFrom(glm::vec3(0.0f, 0.0f, 360.0f)).SetEase(Easings::Type::OutQuad).Restart();
    Seconds(0.5f);
    // 360 − 0.75 · 360: a shortest-way blend of two equal rotations would not move
    EXPECT_TRUE(SameRotation(rotation, Engine::Transform::EulerToQuat({0.0f, 0.0f, 90.0f})));
    Seconds(0.5f);
    EXPECT_TRUE(SameRotation(rotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)));
}

TEST_F(TweenTest, LocalAxisRotationAddsTheTurnAboutTheStartsOwnAxes) {
    const glm::quat rolled = Engine::Transform::EulerToQuat({0.0f, 0.0f, 90.0f});
    glm::quat rotation = rolled;
    TweenHandle tween = Tween::Rotate(&rotation, glm::vec3(90.0f, 0.0f, 0.0f), 1.0f, Tween::RotateMode::LocalAxisAdd);
    tween->SetEase(Easings::Type::InQuad).Restart();
    Seconds(0.5f);
    // InQuad at half time gives 0.25, and a quarter of 90 degrees is 22.5. Multiplying on the
    // right turns about the axes of the already rolled start.
    EXPECT_TRUE(SameRotation(rotation, rolled * Engine::Transform::EulerToQuat({22.5f, 0.0f, 0.0f})));
    Seconds(0.5f);
    const glm::quat expected = rolled * Engine::Transform::EulerToQuat({90.0f, 0.0f, 0.0f});
    EXPECT_TRUE(SameRotation(rotation, expected));
    EXPECT_FALSE(SameRotation(rotation, Engine::Transform::EulerToQuat({90.0f, 0.0f, 90.0f})))
        << "not the angles added up";
}

TEST_F(TweenTest, PunchShakesAboutTheOriginAndEndsExactlyThere) {
    struct Case {
        float elasticity;
        bool swingsBack; // below the origin at some frame
    };
    const Case cases[] = {{0.0f, false}, {1.0f, true}};
    for (const Case &c : cases) {
        glm::vec3 scale{1.0f, 2.0f, 3.0f};
        // The origin is read through the first function and each value is written through the
        // second. Both refer to the local scale, so the tween must be finished before the loop
        // body ends.
        TweenHandle tween = Tween::Punch([&] { return scale; }, [&](glm::vec3 s) { scale = s; },
                                         glm::vec3(0.5f, 0.0f, 0.0f), 1.0f, 3, c.elasticity);
        tween->Restart();
        float highest = 1.0f;
        float lowest = 1.0f;
        for (int frame = 0; frame < 64; ++frame) {
            // Frames of 1/64 s are finer than the fixture's, so the peaks of the swings are not
            // stepped over. They are also exact in binary, so 64 of them make exactly 1 s.
            world.Tick(1.0f / 64.0f);
            highest = std::max(highest, scale.x);
            lowest = std::min(lowest, scale.x);
            EXPECT_EQ(scale.y, 2.0f) << "no strength on y";
        }
        EXPECT_GT(highest, 1.3f) << "the first swing reaches most of the strength";
        // The strength is 0.5 on an origin of 1, so 1.5 is the full swing, which the shake must
        // stay below.
        EXPECT_LT(highest, 1.5f);
        EXPECT_EQ(lowest < 1.0f, c.swingsBack) << c.elasticity;
        EXPECT_EQ(scale, glm::vec3(1.0f, 2.0f, 3.0f)) << "exactly at the origin";
        EXPECT_FALSE(tween);
    }
}

TEST_F(TweenTest, BadTimingsAreLoggedAndPlayedSafely) {
    Engine::Log::SetCapture(true);
    Engine::Log::ClearCaptured();
    TweenHandle instant = Tween::To(&value, 10.0f, -1.0f);
    // Looked for before Restart: the bad duration is reported when the tween is made, not when it
    // plays.
    EXPECT_NE(Engine::Log::Captured().find("duration -1"), std::string::npos) << Engine::Log::Captured();
    instant->Restart();
    Frames(1);
    EXPECT_EQ(value, 10.0f) << "taken as 0: finishes on its first frame";

    glm::vec2 position{0.0f};
    // Vibrato 0 and elasticity 3 are both out of range. Each gets its own message, and the punch
    // still has to move and then return to 0 after its full second.
    TweenHandle punch = Tween::Punch([&] { return position; }, [&](glm::vec2 p) { position = p; },
                                     glm::vec2(10.0f, 0.0f), 1.0f, 0, 3.0f);
    EXPECT_NE(Engine::Log::Captured().find("vibrato 0"), std::string::npos);
    EXPECT_NE(Engine::Log::Captured().find("elasticity 3"), std::string::npos);
    punch->Restart();
    Seconds(0.25f);
    EXPECT_GT(position.x, 0.0f) << "still shakes";
    Seconds(0.75f);
    EXPECT_EQ(position, glm::vec2(0.0f));
    Engine::Log::SetCapture(false);
}

TEST(TweenRunner, OnlyOneRunnerAdvancesAndItsEndKillsEveryTween) {
    // The value and the handle are declared outside the block so that they outlive the world and
    // can be looked at after it is gone.
    float value = 0.0f;
    TweenHandle tween;
    {
        TweenTestContext context;
        context.world.CreateGameObject("second runner")->AddComponent<Quorv::UIKit::Tweening::TweenRunner>();
        tween = Tween::To(&value, 1.0f, 1.0f);
        // The tween is kept and only half played when the block ends, so its handle cannot go
        // stale by finishing, only through the end of the runner.
        tween->SetEase(Easings::Type::InQuad).SetKeepOnComplete(true).Restart();
        context.Seconds(0.5f);
        // Half a second under InQuad gives 0.5² = 0.25. Were both runners advancing it, a full
        // second would have passed and value would be 1.
        EXPECT_FLOAT_EQ(value, 0.25f) << "advanced once per frame";
        EXPECT_TRUE(tween);
    }
    EXPECT_FALSE(tween) << "the world and its runner are gone: nothing may call into it any more";
}

TEST_F(TweenTest, PlayingReplayingAndAdvancingAllocateNothingOnceMade) {
    if (!Quorv::UIKit::Testing::HeapCounterWorks()) GTEST_SKIP() << "another allocation counter is linked";
    glm::vec3 scale{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    TweenHandle fade = Counted();
    TweenHandle turn = Tween::Rotate(&rotation, glm::vec3(0.0f, 0.0f, 720.0f), 0.5f, Tween::RotateMode::Fast);
    TweenHandle punch =
        Tween::Punch([&] { return scale; }, [&](glm::vec3 s) { scale = s; }, glm::vec3(0.2f), 0.5f, 4, 0.5f);
    // The turn runs on real time and the other two on game time, so both clocks are covered.
    turn->SetKeepOnComplete(true).SetRealTime(true);
    punch->SetKeepOnComplete(true);
    Frames(2); // the world's first frames set up its own buffers

    // Counting begins only after all three tweens are made, since making one may allocate.
    const std::uint64_t before = Quorv::UIKit::Testing::HeapAllocations();
    // Each round plays the fade for 0.25 s, pauses it while the other two finish their 0.5 s, then
    // gives it 1 s for the 0.75 s it has left. It completes once a round, which makes the three
    // completions expected below.
    for (int round = 0; round < 3; ++round) {
        fade->Restart();
        turn->Restart();
        punch->Restart();
        Seconds(0.25f);
        fade->Pause();
        Seconds(0.25f);
        fade->Play();
        Seconds(1.0f);
    }
    // The difference is taken before the checks, so anything they allocate is not counted.
    const std::uint64_t allocations = Quorv::UIKit::Testing::HeapAllocations() - before;
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(completions, 3);
    fade.Kill();
    turn.Kill();
    punch.Kill();
}
