/*
 * Takes the game's start-up from the sign-in screen to the menu: the local save is read, the
 * player signs in, a newer cloud copy comes in and the screen is destroyed. Both documents and the
 * screen's seams are in place before the first frame, which starts the manager; after that, frames
 * run until the menu opens or a question appears. A last check, on the plain online context,
 * measures the screen's background plate.
 */
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/services/SavedGameStatus.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "match/GameManager.h"
#include "services/PlayService.h"
#include "ui/DefaultButton.h"
#include "ui/Generic.h"
#include "ui/OnlineTestContext.h"
#include "ui/SignIn.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace Quorv::Zindar;
using Zindar::Testing::OnlineTest;

namespace {

// Coins tell which document won: 10 is the local save, 99 the cloud copy, whose TimeSaved is
// later.
constexpr const char *kLocalDocument =
    R"({"Nickname":"Local","Coins":10,"CarUnlocks":[],"TimeSaved":"03/10/2024 09:00:00"})";
constexpr const char *kNewerCloudDocument =
    R"({"Nickname":"Cloud","Coins":99,"CarUnlocks":[],"TimeSaved":"03/11/2024 09:00:00"})";

// The game's start-up: a saved player on this machine and a newer copy in the
// cloud, the match flow's sign-in seam on the sign-in screen.
struct StartUp : OnlineTest {
    StartUp() {
        Put(LocalSave(), kLocalDocument);
        Put(CloudSave(), kNewerCloudDocument);
        MakeGameManager();
        UI::SignIn::WireSeams(manager->Seams());
    }
    UI::SignIn *Screen() const { return world.FindObjectOfType<UI::SignIn>(); }
    // The banner request must be the first call recorded; another call ahead of it counts as a
    // menu that hasn't opened.
    bool MenuOpened() const { return !calls.empty() && calls.front() == "requestBanner"; }
    // Runs until the menu opens or a question is up.
    void RunUntilSettled() {
        // The frame limit keeps a start-up that never settles from hanging the run; the loop then
        // just ends, and the callers' own checks report it.
        for (int i = 0; i < 60 * kFrames && !MenuOpened() && ShownWindows().empty(); ++i) Frame();
        Frame(); // the screen's destruction
    }
};

} // namespace

TEST_F(StartUp, TheScreenSignsInMergesThenHandsOverToTheMenuAndGoes) {
    Frame(); // the manager starts
    UI::SignIn *screen = Screen();
    ASSERT_NE(screen, nullptr) << "the first screen";
    EXPECT_TRUE(screen->Busy());
    EXPECT_EQ(data->Nickname(), std::string("Local")) << "the local save is read first";
    EXPECT_FALSE(MenuOpened());

    RunUntilSettled();
    EXPECT_TRUE(MenuOpened());
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(Screen(), nullptr) << "the screen is destroyed once the menu is up";
    EXPECT_TRUE(Managers::PlayService::IsAuthenticated());
    EXPECT_EQ(data->Coins(), 99) << "the newer cloud copy came in before the menu";
    EXPECT_EQ(BusyIndicators(), 0);
}

TEST_F(StartUp, AFailedByteReadStillOpensTheMenuOnTheLocalSave) {
    // Set before the first frame, since the sequence starts there. Signing in is left working;
    // just the read of the cloud copy fails, so the 10 coins stay.
    services->Games().SetReadStatus(Engine::SavedGameStatus::InternalError);
    Frame();
    RunUntilSettled();
    EXPECT_TRUE(MenuOpened());
    EXPECT_EQ(data->Coins(), 10);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(BusyIndicators(), 0);
}

namespace {

struct RetryCase {
    const char *meaning;
    bool retry; // yes, with the service back
    bool signedIn;
    int coins; // 0 was set while the question was up
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of RetryCase.
void PrintTo(const RetryCase &c, std::ostream *out) { *out << c.meaning; }

struct StartUpRetry : StartUp, ::testing::WithParamInterface<RetryCase> {};

} // namespace

TEST_P(StartUpRetry, AFailedSignInAsksToRetry) {
    const RetryCase &c = GetParam();
    services->Games().SetSignInFails(true);
    Frame();
    RunUntilSettled();
    ASSERT_EQ(ShownWindows().size(), 1u);
    Windows::Generic *question = ShownWindows().front();
    EXPECT_EQ(question->Title()->GetText(), UI::SignIn::FailedTitle);
    EXPECT_EQ(question->Message()->GetText(), UI::SignIn::RetryMessage);
    EXPECT_FALSE(Screen()->Busy()) << "the ring goes while the question is up";
    EXPECT_FALSE(MenuOpened());

    // The service is back for both answers, so being signed in depends on the answer alone. Zero
    // coins match neither document: after no they stay 0, after yes the local 10 and then the
    // cloud's 99 replace them.
    services->Games().SetSignInFails(false);
    data->SetCoins(0); // a retry reads the local save again
    Click(c.retry ? *question->LeftButton() : *question->RightButton());
    RunUntilSettled();
    EXPECT_TRUE(MenuOpened());
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(Managers::PlayService::IsAuthenticated(), c.signedIn);
    EXPECT_EQ(data->Coins(), c.coins);
    EXPECT_EQ(BusyIndicators(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, StartUpRetry,
    ::testing::Values(RetryCase{"no: the menu opens on what was read, signed out", false, false, 0},
                      RetryCase{"yes: the whole sequence again, which now succeeds", true, true, 99}));

TEST_F(OnlineTest, TheBackgroundSpansTheScreenKeepingItsShape) {
    struct Case {
        glm::vec2 window;
        bool portrait; // the plate takes the height, else the width
    };
    // Orientation decides, not the plate's shape: 1024 x 768 is narrower than 16:9 and still takes
    // the width.
    const Case cases[] = {{{1280.0f, 720.0f}, false},
                          {{2400.0f, 1080.0f}, false},
                          {{1024.0f, 768.0f}, false},
                          {{1080.0f, 2400.0f}, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y);
        Engine::UiScreen::SetWindowSize(c.window);
        Engine::GameObject *screen = interface->SignIn();
        const glm::vec2 canvas = screen->GetComponent<Engine::RectTransform>()->Size();
        const glm::vec2 plate =
            screen->GetTransform().Find("Background")->GetGameObject()->GetComponent<Engine::RectTransform>()->Size();
        if (c.portrait)
            EXPECT_NEAR(plate.y, canvas.y, 0.5f);
        else
            EXPECT_NEAR(plate.x, canvas.x, 0.5f);
        EXPECT_NEAR(plate.x / plate.y, 16.0f / 9.0f, 0.01f);
        // Destroyed and given a frame to go, so the next size starts without the old screen.
        world.Destroy(screen);
        Frame();
    }
}
