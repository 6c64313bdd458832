/*
 * Steps the in-match interface through simulated time and checks what the kill feed, the respawn
 * panel and the full-screen count-in show. Each test gets a fresh world from the fixture, calls
 * the interface's parts directly, lets frames run through Seconds and then reads the labels back.
 * Several checks sit just before or just after a deadline, so the amount of time run between a
 * call and its check is part of what is being tested.
 */
#include "content/ui/HudLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/Player.h"
#include "ui/FullscreenText.h"
#include "ui/HudController.h"
#include "ui/Killfeed.h"
#include "ui/KillfeedEntry.h"
#include "ui/Respawn.h"
#include "uikit/HeapCounter.h"
#include "uikit/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Quorv::Zindar;
using Quorv::Zindar::Game::Damage;

namespace {

// The match interface as the game builds it, in a world whose tweens advance.
struct HudTest : ::testing::Test {
    // A power of two is exact in binary floating point, so adding up frame times brings no
    // rounding error and a whole second is exactly 64 frames.
    static constexpr float kFrame = 1.0f / 64.0f;

    HudTest() {
        // The feed's leaves and the count-in advance through tweens, so without a runner in this
        // world their deadlines would never come.
        world.CreateGameObject("tween runner")->AddComponent<Quorv::UIKit::Tweening::TweenRunner>();
        hud = layout.Build(world, nullptr);
        feed = hud.controller->GetGameObject()->GetComponentInChildren<UI::Killfeed>();
    }

    // Time runs in whole frames, rounded to the nearest: 7.9 s is 505.6 frames, so 506 run, which
    // is 7.906 s. Checks near a deadline have to leave more room than half a frame.
    void Seconds(float seconds) { world.RunFrames(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }

    // Flattens the active entries, in the feed's own order, to "killer>victim" strings, so that
    // one comparison covers names, order and count. An empty killer leaves nothing before the
    // sign, as in ">cid".
    std::vector<std::string> FeedLines() const {
        std::vector<std::string> lines;
        for (const UI::KillfeedEntry *entry : feed->ActiveEntries())
            lines.push_back(entry->KillerText()->GetText() + ">" + entry->VictimText()->GetText());
        return lines;
    }

    Engine::World world;
    Zindar::Content::Ui::HudLayout layout;
    Zindar::Content::Ui::HudParts hud;
    UI::Killfeed *feed = nullptr;
};

} // namespace

TEST_F(HudTest, KillFeedKeepsArrivalOrderAndEachLineLeavesTenSecondsAfterItCame) {
    ASSERT_NE(feed, nullptr);
    hud.controller->AddKillfeed("ann", "bob", Damage::Source::Ram);
    Seconds(1.0f);
    hud.controller->AddKillfeed("cid", "ann", Damage::Source::Cannon);
    Seconds(1.0f);
    hud.controller->AddKillfeed("", "cid", Damage::Source::Environment);
    EXPECT_EQ(FeedLines(), (std::vector<std::string>{"ann>bob", "cid>ann", ">cid"}));
    EXPECT_NE(feed->ActiveEntries()[0]->SourceImage()->GetSprite(),
              feed->ActiveEntries()[1]->SourceImage()->GetSprite())
        << "each source has its own icon";

    // The lines came at 0, 1 and 2 s. This brings the clock to about 9.91 s, the next step to
    // 10.16 s, and the two after it to 11.16 and 12.16 s, so each step passes exactly one line's
    // ten-second limit.
    Seconds(7.9f);
    EXPECT_EQ(FeedLines().size(), 3u) << "9.9 s after the first";
    Seconds(0.25f);
    EXPECT_EQ(FeedLines(), (std::vector<std::string>{"cid>ann", ">cid"}));
    Seconds(1.0f);
    EXPECT_EQ(FeedLines(), (std::vector<std::string>{">cid"}));
    Seconds(1.0f);
    EXPECT_TRUE(FeedLines().empty());

    // a left line is reused, shown last, and gets its full ten seconds again
    hud.controller->AddKillfeed("dan", "eve", Damage::Source::SawBlade);
    hud.controller->AddKillfeed("eve", "dan", Damage::Source::MachineGun);
    EXPECT_EQ(FeedLines(), (std::vector<std::string>{"dan>eve", "eve>dan"}));
    Seconds(9.5f);
    EXPECT_EQ(FeedLines().size(), 2u);
}

TEST_F(HudTest, DespawningTheHudClearsTheFeedAtOnce) {
    for (int i = 0; i < 4; ++i) hud.controller->AddKillfeed("k", "v" + std::to_string(i), Damage::Source::Ram);
    hud.controller->Despawn();
    EXPECT_TRUE(FeedLines().empty());
    // Eleven seconds outlast the ten-second stay, so a leave still pending from before the despawn
    // would have run by now. The line added next must also survive five seconds undisturbed.
    Seconds(11.0f); // the stopped leaves never fire on reused lines
    hud.controller->AddKillfeed("k", "again", Damage::Source::Ram);
    Seconds(5.0f);
    EXPECT_EQ(FeedLines(), std::vector<std::string>{"k>again"});
}

TEST_F(HudTest, AReservedFeedShowsTheLargestBurstOfKillsWithLinesMadeBefore) {
    // three participants, an 8 s respawn: each can die twice while a line stays
    hud.controller->ReserveKillfeed(3, 8.0f);
    const int lines = feed->GetTransform()->ChildCount();
    EXPECT_EQ(lines, 6);
    const char *victims[] = {"a", "b", "c", "a", "b", "c"};
    const auto burst = [&] {
        for (const char *victim : victims) hud.controller->AddKillfeed("k", victim, Damage::Source::Cannon);
    };
    burst();
    EXPECT_EQ(feed->GetTransform()->ChildCount(), lines) << "no line made in play";
    EXPECT_EQ(FeedLines(), (std::vector<std::string>{"k>a", "k>b", "k>c", "k>a", "k>b", "k>c"}));
    Seconds(11.0f);
    EXPECT_TRUE(FeedLines().empty());
    // The allocation check means something only where the counter can see the heap, so the test
    // ends early elsewhere. The first burst has already run by then, which leaves just the cost of
    // repeated use to be measured.
    if (!Quorv::UIKit::Testing::HeapCounterWorks()) return;
    const std::uint64_t before = Quorv::UIKit::Testing::HeapAllocations();
    burst();
    Seconds(11.0f);
    EXPECT_EQ(Quorv::UIKit::Testing::HeapAllocations() - before, 0u) << "a warm burst and its leaves allocate nothing";
}

TEST_F(HudTest, RespawnKillerLine) {
    struct Case {
        glm::vec4 color;
        const char *killer;
        const char *expected;
    } cases[] = {
        {glm::vec4(1.0f), "Bob", "Killed by <color=#FFFFFF>\"Bob\"</color>"},
        {{1.0f, 0.5f, 0.0f, 0.2f}, "Ann", "Killed by <color=#FF8000>\"Ann\"</color>"}, // rounded, no alpha
        {glm::vec4(1.0f), "", "Killed themselves!"},
    };
    // The label is reached by child position: under the panel's first child, index 0 is the killer
    // line and index 1 the timer used in the next test. Reordering those children in the layout
    // breaks both lookups.
    Engine::Text *line =
        hud.respawn->GetTransform()->GetChild(0)->GetChild(0)->GetGameObject()->GetComponent<Engine::Text>();
    for (const Case &c : cases) {
        hud.respawn->SetKillerColor(c.color);
        hud.respawn->SetKiller(c.killer);
        EXPECT_EQ(line->GetText(), c.expected);
    }
}

TEST_F(HudTest, RespawnCountdownShowsWholeSecondsRoundedUpAndWritesOnlyOnChange) {
    Players::Player user(0, "me");
    user.SetRespawnDuration(2.3f); // first: dying starts the timer at the duration
    user.SetCurrentState(Players::Player::State::Dead);
    Engine::Text *timer =
        hud.respawn->GetTransform()->GetChild(0)->GetChild(1)->GetGameObject()->GetComponent<Engine::Text>();
    hud.respawn->SetPlayer(&user);
    hud.respawn->Show();
    Seconds(kFrame);
    EXPECT_EQ(timer->GetText(), "3") << "2.3 s left";
    // A marker text shows whether the panel writes at all: if it set "3" again on an unchanged
    // second, the marker would be gone while the timer is still above 2.0.
    timer->SetText("untouched");
    std::vector<std::string> shown;
    // the timer running out revives the participant, and the panel watches only the dead
    for (int frame = 0; frame < 400 && user.CurrentState() == Players::Player::State::Dead; ++frame) {
        user.Update(); // the manager's step, by the last frame's time
        if (user.CurrentState() != Players::Player::State::Dead) break;
        // The value is read after the participant's update and before the world's frame, so it is
        // the same one the panel rounds up in that frame. At 1.4 s left, for example, the text
        // must be "2".
        const float left = user.CurrentRespawnTimer();
        Seconds(kFrame);
        if (timer->GetText() == "untouched") {
            EXPECT_GT(left, 2.0f) << "3 stays until the timer drops to 2.0";
            continue;
        }
        EXPECT_EQ(timer->GetText(), std::to_string(static_cast<int>(std::ceil(left)))) << left;
        if (shown.empty() || shown.back() != timer->GetText()) shown.push_back(timer->GetText());
    }
    ASSERT_EQ(shown, (std::vector<std::string>{"2", "1"}));

    // The participant is alive again here, so a restarted timer must not bring "3" back; the label
    // keeps its last "1".
    user.StartRespawnTimer();
    Seconds(kFrame);
    EXPECT_EQ(timer->GetText(), shown.back()) << "only a dead participant is watched";
}

TEST_F(HudTest, CountInShowsThreeTwoOneGoThenCompletesOnce) {
    UI::FullscreenText *text = hud.fullscreenText;
    std::vector<std::string> shown;
    int done = 0;
    text->SetOnComplete([&] { ++done; });
    text->ResetCount();
    text->Count();
    // Sixteen samples half a second apart cover 8 s, longer than the count needs. Repeats are
    // dropped and an inactive label is ignored, so the list holds each text once, in order.
    for (int i = 0; i < 16; ++i) {
        if (text->GetText()->GetGameObject()->ActiveSelf() &&
            (shown.empty() || shown.back() != text->GetText()->GetText()))
            shown.push_back(text->GetText()->GetText());
        Seconds(0.5f);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "GO!"}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(text->GetText()->GetGameObject()->ActiveSelf()) << "it despawns when done";

    // reused for the end: fresh tweens report to the new action
    int ended = 0;
    text->SetOnComplete([&] { ++ended; });
    text->EndGame();
    EXPECT_EQ(text->GetText()->GetText(), "Time's Up!");
    Seconds(1.5f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(HudTest, CountInFreezesWhileTheGameIsPaused) {
    int done = 0;
    hud.fullscreenText->SetOnComplete([&] { ++done; });
    hud.fullscreenText->ResetCount();
    hud.fullscreenText->Count();
    world.SetTimeScale(0.0f);
    // Frames still run at time scale zero, and six seconds would be enough to finish the count,
    // since 4.5 s complete it further down. Only the scale can be holding it at "3".
    Seconds(6.0f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(hud.fullscreenText->GetText()->GetText(), "3");
    world.SetTimeScale(1.0f);
    Seconds(4.5f);
    EXPECT_EQ(done, 1);
}
