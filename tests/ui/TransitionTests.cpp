/*
 * Checks the cover drawn over scene changes: its fades, the actions it reports to and its
 * background size. TransitionTest builds the cover in a bare world and steps it by fixed frames;
 * Show fades in and calls back once covered, while Hide fades out, calls back and then switches
 * the canvas off. The last part wraps the show and hide seams of a headless session to time the
 * cover during matches, and plays the same seed twice to compare the results.
 */
#include "app/HeadlessSession.h"
#include "content/ui/TransitionLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "match/GameManager.h"
#include "match/MatchSeams.h"
#include "ui/Transition.h"
#include "ui/TransitionCompositor.h"
#include "ui/UIManager.h"
#include "uikit/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Quorv::Zindar::UI::Transition;
using Quorv::Zindar::UI::TransitionCompositor;

namespace {

// The cover as the game builds it, in a world whose tweens advance.
struct TransitionTest : ::testing::Test {
    static constexpr float kFrame = 1.0f / 64.0f; // exact in binary, so times add up

    // The tween runner is what advances the fades in this bare world. The durations are read from
    // the compositor's keys, so the waits below follow if the fades are retimed.
    TransitionTest() {
        world.CreateGameObject("tween runner")->AddComponent<Quorv::UIKit::Tweening::TweenRunner>();
        transition = layout.Build(world, nullptr);
        canvas = transition->GetGameObject()->GetComponent<Engine::Canvas>();
        group = transition->GetGameObject()->GetComponent<Engine::CanvasGroup>();
        const TransitionCompositor *compositor = transition->GetGameObject()->GetComponent<TransitionCompositor>();
        showSeconds = compositor->ShowTweenKey().duration;
        hideSeconds = compositor->HideTweenKey().duration;
    }

    // Rounds to the nearest whole frame, so a wait can fall short by up to half a frame: 0.1 s is
    // 6.4 frames and runs 6, or 0.09375 s. Waits for the end of a fade therefore go past it by a
    // margin.
    void Seconds(float seconds) { world.RunFrames(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }

    Engine::World world;
    Zindar::Content::Ui::TransitionLayout layout;
    Transition *transition = nullptr;
    Engine::Canvas *canvas = nullptr;
    Engine::CanvasGroup *group = nullptr;
    float showSeconds = 0.0f;
    float hideSeconds = 0.0f;
};

} // namespace

TEST_F(TransitionTest, ShowEnablesAtOnceAndReportsOnceWhenCovered) {
    EXPECT_FALSE(canvas->Enabled()) << "a built cover stays hidden until shown";
    int shown = 0;
    transition->Show([&] { ++shown; });
    EXPECT_TRUE(canvas->Enabled());
    EXPECT_TRUE(group->BlocksRaycasts()) << "the cover takes input from the start";
    Seconds(showSeconds * 0.5f);
    EXPECT_EQ(shown, 0);
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    // One and a half durations in total, well past the end; the further second below gives a
    // repeated report time to show.
    Seconds(showSeconds);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(group->Alpha(), 1.0f);
    Seconds(1.0f);
    EXPECT_EQ(shown, 1) << "a finished fade is kept, not replayed";
}

TEST_F(TransitionTest, HideReportsWhenUncoveredThenSwitchesTheCanvasOff) {
    transition->Show(nullptr);
    Seconds(showSeconds + 0.1f);
    bool enabledDuringAction = false;
    int hidden = 0;
    transition->Hide([&] {
        ++hidden;
        // Read inside the action, since after the wait the canvas is off either way and the order
        // would be lost.
        enabledDuringAction = canvas->Enabled();
    });
    Seconds(hideSeconds * 0.5f);
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(canvas->Enabled());
    Seconds(hideSeconds);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(enabledDuringAction) << "the caller's action runs before the canvas goes off";
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_FALSE(group->BlocksRaycasts()) << "a gone cover lets input through";
}

TEST_F(TransitionTest, SecondHideRestartsFromFullCoverAndKeepsTheFirstAction) {
    transition->Show(nullptr);
    Seconds(showSeconds + 0.1f);
    std::vector<std::string> calls;
    transition->Hide([&] { calls.push_back("first"); });
    Seconds(hideSeconds * 0.5f);
    ASSERT_LT(group->Alpha(), 1.0f);
    transition->Hide([&] { calls.push_back("second"); });
    EXPECT_EQ(group->Alpha(), 1.0f) << "the replay starts from full cover";
    // From the first Hide this makes 0.5 + 0.75 = 1.25 durations, so the first fade would have
    // ended by now had it not been restarted; the new one stands at three quarters.
    Seconds(hideSeconds * 0.75f);
    EXPECT_TRUE(calls.empty()) << "the restart runs its whole length again";
    // Carries the new fade past its end. One entry is expected: the second request restarts the
    // fade, but its action is dropped.
    Seconds(hideSeconds);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_FALSE(canvas->Enabled());
}

TEST_F(TransitionTest, EveryCoverAfterAHideReportsToItsOwnCallers) {
    std::vector<std::string> calls;
    for (const char *round : {"a", "b", "c"}) {
        const std::string name(round);
        transition->Show([&calls, name] { calls.push_back("show " + name); });
        Seconds(showSeconds + 0.1f);
        transition->Hide([&calls, name] { calls.push_back("hide " + name); });
        Seconds(hideSeconds + 0.1f);
    }
    // An action left over from an earlier round would appear here as an extra or misplaced entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"show a", "hide a", "show b", "hide b", "show c", "hide c"}));
}

TEST_F(TransitionTest, BothMovesRunOnRealTimeWhileTheGameIsPaused) {
    world.SetTimeScale(0.0f);
    int shown = 0;
    int hidden = 0;
    transition->Show([&] { ++shown; });
    Seconds(showSeconds + 0.1f);
    EXPECT_EQ(shown, 1);
    transition->Hide([&] { ++hidden; });
    Seconds(hideSeconds + 0.1f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(canvas->Enabled());
    world.SetTimeScale(1.0f);
}

TEST_F(TransitionTest, FitBackgroundCoversTheScreenKeepingTheAspect) {
    auto *screen = transition->GetGameObject()->GetComponent<Engine::RectTransform>();
    // With both anchors at one point the size delta is the rect's whole size, so each case can set
    // the screen directly.
    screen->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    auto *background = transition->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<Engine::RectTransform>();
    // The plate is 16:9 and overfills the other side: 2400 wide gives 2400 * 9 / 16 = 1350 over
    // 1080, and 1280 high gives 1280 * 16 / 9 = 2275.56 over 720.
    struct Case {
        glm::vec2 screen;
        float cameraAspect;
        glm::vec2 expected;
    } cases[] = {
        {{2400.0f, 1080.0f}, 2.22f, {2400.0f, 1350.0f}}, // landscape: the width is matched
        {{720.0f, 1280.0f}, 0.56f, {2275.56f, 1280.0f}}, // portrait: the height is matched
    };
    for (const Case &c : cases) {
        screen->SetSizeDelta(c.screen);
        transition->FitBackground(c.cameraAspect);
        EXPECT_NEAR(background->Size().x, c.expected.x, 0.1f) << c.cameraAspect;
        EXPECT_NEAR(background->Size().y, c.expected.y, 0.1f) << c.cameraAspect;
    }
}

TEST(TransitionMatchTest, MatchesReachPlayThroughTheCoverAndStayDeterministic) {
    struct Run {
        std::vector<std::string> standings;
        std::vector<float> coverSeconds; // from each show or hide request to its action
    };
    auto play = [](Run &run) {
        Zindar::Content::MatchSettings options;
        options.seed = 7;
        options.players = 4;
        options.duration = 4.0f;
        Zindar::App::HeadlessSession session(options);
        Quorv::Zindar::Managers::MatchSeams &seams = session.Game().Manager()->Seams();
        // the game's interface manager covers its scene loads
        ASSERT_NE(Quorv::Zindar::Managers::UIManager::Instance(), nullptr);
        ASSERT_NE(Quorv::Zindar::Managers::UIManager::Instance()->Transition(), nullptr);
        // time each cover movement as the flow sees it
        for (auto *seam : {&seams.showTransition, &seams.hideTransition}) {
            // Copied first: the new seam calls this copy, and reading the slot later would make it
            // call itself without end.
            auto wired = *seam;
            *seam = [wired, &run, &session](const Quorv::Zindar::Managers::MatchSeams::Then &then) {
                const double start = session.World().UnscaledTimeSinceStart();
                // The action is captured by value, as it can run frames after this call has
                // returned and the reference is gone.
                wired([then, start, &run, &session] {
                    run.coverSeconds.push_back(static_cast<float>(session.World().UnscaledTimeSinceStart() - start));
                    if (then) then();
                });
            };
        }
        for (int match = 0; match < 2; ++match) {
            Zindar::App::HeadlessSession::MatchResult result;
            ASSERT_TRUE(session.PlayMatch(result)) << "match " << match;
            for (const auto &row : result.standings)
                run.standings.push_back(row.nickname + ":" + std::to_string(row.kills));
        }
    };
    Run first;
    Run second;
    play(first);
    play(second);
    ASSERT_GE(first.coverSeconds.size(), 3u) << "show, hide, then the retry's show at least";
    for (float seconds : first.coverSeconds) EXPECT_GT(seconds, 0.2f) << "the cover really moved";
    EXPECT_EQ(first.standings, second.standings);
    // Exact float equality is meant: equal seeds and settings must take the same frames, so even
    // the timings repeat.
    EXPECT_EQ(first.coverSeconds, second.coverSeconds);
}
