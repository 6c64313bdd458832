/*
 * Checks that a level unload returns a fullscreen text to its pool in the middle of its count
 * without completing it, and that a default compositor has the expected easings. The unload is run
 * directly on the current level controller, so the match need not end first.
 */
#include "match/GameManager.h"
#include "match/LevelController.h"
#include "pooling/PoolManager.h"
#include "support/ArenaTestContext.h"
#include "ui/FullscreenText.h"
#include "ui/FullscreenTextCompositor.h"
#include "ui/UIManager.h"
#include "uikit/tween/Ease.h"

#include <gtest/gtest.h>

using namespace Zindar::Testing;
using namespace Quorv::Zindar;

namespace {

// A match of the real game, headless.
struct TextLevelUnloadTest : ::testing::Test {
    const Pooling::Pool &PoolOf(const Pooling::PoolObject &object) const {
        return *Managers::PoolManager::Instance()->GetPool(object.Id());
    }
    void Unload() { arena.Manager().CurrentLevelController()->ExecuteOnUnload(); }

    ArenaTestContext arena;
};

} // namespace

TEST_F(TextLevelUnloadTest, ACountInTextGoesBackToItsPoolWhenTheLevelUnloadsAndNeverCompletes) {
    UI::FullscreenText *text = arena.game->Interface()->FullscreenText();
    ASSERT_NE(text, nullptr);
    const Pooling::Pool &pool = PoolOf(*text);
    // Taken while the text is out of the pool, so it is part of this number and its return lowers
    // it by exactly one.
    const std::size_t taken = pool.Taken();
    int completed = 0;
    text->SetOnComplete([&completed] { ++completed; });
    text->ResetCount();
    text->Count();
    // Half a minute of frames is not needed: thirty are enough to have the count under way when
    // the level unloads.
    arena.Frames(30);
    Unload();
    EXPECT_FALSE(text->GetGameObject()->ActiveSelf());
    EXPECT_EQ(pool.Taken(), taken - 1);
    // Time runs on after the unload, so a tween left alive would have the chance to call the
    // completion callback.
    arena.Simulate(5.0f);
    EXPECT_EQ(completed, 0) << "its tweens went with it";
}

TEST(FullscreenTextCompositorTest, TheCountStepsEaseLinearlyByDefault) {
    const UI::FullscreenTextCompositor compositor;
    EXPECT_TRUE(compositor.GetEase() == Quorv::UIKit::Tweening::Ease::Linear);
    EXPECT_TRUE(compositor.StartGameTweenKey().ease == Quorv::GamedevKit::Utils::Easings::Type::OutBack);
    EXPECT_TRUE(compositor.EndGameTweenKey().ease == Quorv::GamedevKit::Utils::Easings::Type::OutBack);
}
