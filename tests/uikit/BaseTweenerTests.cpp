/*
 * Runs fade and scale tweeners in a live world and checks what they share: the list of living
 * tweeners, the playing state, and how a reset or a destruction discards animations. Each test
 * builds its elements through the fixture, starts animations with the same 1 s key and then steps
 * frames by hand, so nothing moves between calls to Frames or Seconds. The tweener list and the
 * tween pool are reached through static calls rather than through the test's world, so a test that
 * looks at their size compares it with one taken at its start.
 */
#include "TweenTestContext.h"
#include "engine/ui/CanvasGroup.h"
#include "uikit/BaseTweener.h"
#include "uikit/FadeTweener.h"
#include "uikit/ScaleTweener.h"
#include "uikit/TweenKey.h"
#include "uikit/tween/TweenPool.h"

#include <gtest/gtest.h>

#include <vector>

using Quorv::GamedevKit::DataStructures::TweenKey;
using Quorv::GamedevKit::Utils::Easings;
using Quorv::UIKit::Testing::TweenTestContext;
using Quorv::UIKit::Tweeners::BaseTweener;
using Quorv::UIKit::Tweeners::FadeTweener;
using Quorv::UIKit::Tweeners::ScaleTweener;
using Quorv::UIKit::Tweening::TweenPool;

namespace {

struct BaseTweenerTest : ::testing::Test, TweenTestContext {
    FadeTweener *Fader(const char *name) {
        // Components are added in the order listed, so the CanvasGroup is already on the object
        // when the FadeTweener wakes.
        return Element<Engine::CanvasGroup, FadeTweener>(name)->GetComponent<FadeTweener>();
    }
    ScaleTweener *Scaler(const char *name) { return Element<ScaleTweener>(name)->GetComponent<ScaleTweener>(); }

    const TweenKey key{1.0f, Easings::Type::OutQuad};
};

} // namespace

TEST_F(BaseTweenerTest, LiveTweenersAreListedInCreationOrderUntilDestroyed) {
    // Tweeners that are already listed are skipped by position, so both slices below hold this
    // test's own.
    const std::size_t before = BaseTweener::Tweeners().size();
    FadeTweener *first = Fader("first");
    ScaleTweener *second = Scaler("second");
    FadeTweener *third = Fader("third");
    const std::vector<BaseTweener *> created(BaseTweener::Tweeners().begin() + static_cast<long>(before),
                                             BaseTweener::Tweeners().end());
    EXPECT_EQ(created, (std::vector<BaseTweener *>{first, second, third}));

    world.Destroy(second->GetGameObject());
    Frames(1);
    const std::vector<BaseTweener *> left(BaseTweener::Tweeners().begin() + static_cast<long>(before),
                                          BaseTweener::Tweeners().end());
    EXPECT_EQ(left, (std::vector<BaseTweener *>{first, third}));
}

TEST_F(BaseTweenerTest, IsPlayingWhileEitherAnimationPlays) {
    ScaleTweener *scaler = Scaler("logo");
    EXPECT_FALSE(scaler->IsPlaying()) << "no animation yet";
    scaler->ScaleTo(glm::vec3(0.0f), key);
    EXPECT_TRUE(scaler->IsPlaying());
    Seconds(1.0f);
    EXPECT_FALSE(scaler->IsPlaying()) << "finished, kept for replay";
    scaler->ScaleFrom(glm::vec3(3.0f), key);
    EXPECT_TRUE(scaler->IsPlaying());
    scaler->ScaleTo(glm::vec3(0.0f), key);
    EXPECT_TRUE(scaler->IsPlaying()) << "the other one replaces it";
}

TEST_F(BaseTweenerTest, ResetAllDiscardsEveryTweenersAnimations) {
    int completions = 0;
    FadeTweener *cover = Fader("cover");
    ScaleTweener *logo = Scaler("logo");
    cover->FadeIn(key, nullptr, [&] { ++completions; });
    // Starting ScaleFrom on the same tweener replaces this animation, so the shared counter also
    // shows that a replaced animation never reports completion.
    logo->ScaleTo(glm::vec3(0.0f), key, nullptr, [&] { ++completions; });
    logo->ScaleFrom(glm::vec3(2.0f), key, nullptr, [&] { ++completions; });
    Seconds(0.5f);

    BaseTweener::ResetAll();
    EXPECT_FALSE(cover->IsPlaying());
    EXPECT_FALSE(logo->IsPlaying());
    // Alpha is read after the reset, and the 2 s that follow are far more than the half second the
    // fade had left.
    const float alpha = cover->GetComponent<Engine::CanvasGroup>()->Alpha();
    Seconds(2.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(cover->GetComponent<Engine::CanvasGroup>()->Alpha(), alpha) << "stopped where it was";

    // ScaleTo puts the element at the given scale at once and moves it from there, so 4 can be
    // read before a frame has run.
    logo->ScaleTo(glm::vec3(4.0f), key);
    EXPECT_EQ(logo->GetTransform()->LocalScale(), glm::vec3(4.0f)) << "the emptied slot prepares anew";
}

TEST_F(BaseTweenerTest, DestroyingATweenerDiscardsItsAnimations) {
    const std::size_t inUse = TweenPool::InUseCount();
    int completions = 0;
    ScaleTweener *logo = Scaler("logo");
    logo->ScaleTo(glm::vec3(0.0f), key, nullptr, [&] { ++completions; });
    logo->ScaleFrom(glm::vec3(2.0f), key, nullptr, [&] { ++completions; });
    // ScaleTo and ScaleFrom hold one tween each, even though only the later one is playing.
    EXPECT_EQ(TweenPool::InUseCount(), inUse + 2);
    world.Destroy(logo->GetGameObject());
    Seconds(2.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(TweenPool::InUseCount(), inUse);
}

TEST_F(BaseTweenerTest, AStartActionMayResetTheTweener) {
    ScaleTweener *logo = Scaler("logo");
    // This animation runs to its end first, so the reset below meets a finished animation as well
    // as the one just starting.
    logo->ScaleTo(glm::vec3(0.0f), key);
    Seconds(1.0f);
    int completions = 0;
    logo->ScaleFrom(
        glm::vec3(2.0f), key, [&] { logo->ResetTweens(); }, [&] { ++completions; });
    Seconds(2.0f);
    EXPECT_FALSE(logo->IsPlaying());
    EXPECT_EQ(completions, 0);
}
