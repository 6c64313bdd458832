/*
 * Checks sign-in, sign-out and status texts of PlayService against simulated online services.
 * Signing in has two stages: the games service answers after kFrames frames and decides success or
 * failure, then the authentication service works on its own and its result shows only in its state
 * and the log. The tests count callbacks and step the frames to look at the state between these
 * stages. The last two tests use no fixture, and the very last needs that no services exist at
 * all.
 */
#include "engine/core/Log.h"
#include "services/PlayService.h"
#include "services/ServicesTestContext.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quorv::Zindar::Managers;
using Zindar::Testing::ServicesTestContext;

namespace {

// Adds up callbacks over the whole test, so a callback that comes twice or to the wrong side shows
// in the counts.
struct PlayServiceFixture : ServicesTestContext {
    int successes = 0;
    int failures = 0;

    void SetUp() override {
        ServicesTestContext::SetUp();
        PlayService::Init();
    }
    // Only issues the request. The counters change later, while Run() steps the frames.
    void SignIn() {
        PlayService::SignIn([this] { ++successes; }, [this] { ++failures; });
    }
};

} // namespace

TEST_F(PlayServiceFixture, InitConfiguresTheGamesServiceForCodesAndSavedGames) {
    const Engine::GamesService &games = services->Games();
    EXPECT_TRUE(games.IsActive());
    EXPECT_TRUE(games.GetConfiguration().requestServerAuthCode);
    EXPECT_FALSE(games.GetConfiguration().forceRefresh);
    EXPECT_TRUE(games.GetConfiguration().enableSavedGames);
    EXPECT_FALSE(games.DebugLogEnabled());
}

// Success is reported on frame 3, when the games service answers. The authentication task and the
// picture need another three frames, so right after the callback both are still outstanding.
TEST_F(PlayServiceFixture, SignInSucceedsWithoutWaitingForTheAuthenticationService) {
    // Capturing starts before the request so that the line logged by the authentication task can
    // be searched for; TearDown switches it off again.
    Engine::Log::SetCapture(true);
    Engine::Log::ClearCaptured();
    SignIn();
    Run(kFrames - 1);
    EXPECT_EQ(successes, 0) << "answered before the round trip";
    Run(1);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(PlayService::IsAuthenticated());
    EXPECT_EQ(PlayService::UserName(), "alex");
    EXPECT_FALSE(PlayService::UserId().empty());
    EXPECT_FALSE(services->Authentication().IsSignedIn()) << "the authentication task is still running";
    EXPECT_EQ(PlayService::UserImage(), nullptr);

    Run(kFrames);
    EXPECT_TRUE(services->Authentication().IsSignedIn());
    EXPECT_NE(Engine::Log::Captured().find("User signed in successfully. DisplayName: alex, UserId: " +
                                           PlayService::UserId()),
              std::string::npos)
        << Engine::Log::Captured();
    EXPECT_NE(PlayService::UserImage(), nullptr) << "the picture arrives a while after the sign-in";
}

// A cancelled or failed authentication leaves the player signed in to the games service. The
// success callback still comes once, and the only trace is the logged error.
TEST_F(PlayServiceFixture, AFailedAuthenticationIsOnlyLogged) {
    struct Case {
        Engine::AuthenticationService::Outcome outcome;
        const char *logged;
    };
    const Case cases[] = {
        {Engine::AuthenticationService::Outcome::Canceled, "SignInWithCredentialAsync was canceled."},
        {Engine::AuthenticationService::Outcome::Faulted,
         "SignInWithCredentialAsync encountered an error: no route to host"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.logged);
        // Ends the sign-in of the previous row, so that IsAuthenticated() below speaks for this
        // row alone.
        PlayService::SignOut();
        services->Authentication().SetSignInOutcome(c.outcome, "no route to host");
        Engine::Log::SetCapture(true);
        Engine::Log::ClearCaptured();
        successes = 0;
        SignIn();
        // One round trip for the games sign-in and one for the authentication task, whose log line
        // is what this test looks for.
        Run(2 * kFrames);
        EXPECT_EQ(successes, 1);
        EXPECT_TRUE(PlayService::IsAuthenticated()) << "the games sign-in stands";
        EXPECT_NE(Engine::Log::Captured().find(c.logged), std::string::npos) << Engine::Log::Captured();
        EXPECT_EQ(Engine::Log::Captured().find("User signed in successfully"), std::string::npos);
    }
}

TEST_F(PlayServiceFixture, AFailedSignInCallsOnlyOnFailureAndEmptyCallbacksAreFine) {
    services->Games().SetSignInFails(true);
    SignIn();
    Run(kFrames);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(PlayService::IsAuthenticated());

    // One request goes out while sign-ins are set to fail and one after that is lifted, both
    // without callbacks. An absent callback has to be skipped on either path.
    PlayService::SignIn({}, {});
    services->Games().SetSignInFails(false);
    PlayService::SignIn({}, {});
    Run(2 * kFrames);
    EXPECT_TRUE(PlayService::IsAuthenticated());
}

TEST_F(PlayServiceFixture, SignOutLeavesBothServices) {
    PlayService::SignOut(); // signed out already: nothing
    SignIn();
    // Waits for both stages, because after kFrames alone the authentication service would not be
    // signed in yet and its sign-out would prove nothing.
    Run(2 * kFrames);
    ASSERT_TRUE(services->Authentication().IsSignedIn());
    PlayService::SignOut();
    EXPECT_FALSE(PlayService::IsAuthenticated());
    EXPECT_FALSE(services->Authentication().IsSignedIn());
    EXPECT_EQ(PlayService::UserImage(), nullptr);
}

TEST(PlayServiceStatus, EveryStatusHasItsText) {
    struct Case {
        int status;
        const char *text;
    };
    // Only -1 to -4 have error texts. Every other value here, such as 0, -5 and 42, falls back to
    // "Success".
    const Case cases[] = {
        {1, "Success"},        {-1, "TimeoutError"}, {-2, "InternalError"}, {-3, "AuthenticationError"},
        {-4, "BadInputError"}, {0, "Success"},       {-5, "Success"},       {42, "Success"},
    };
    for (const Case &c : cases) EXPECT_EQ(PlayService::ToString(c.status), c.text) << c.status;
}

// Without services there are no frames to wait for, so both callbacks must come before the calls
// return.
TEST(PlayServiceWithoutServices, SignInFailsAndSavedGamesAnswerAnInternalError) {
    // A precondition: services left alive by another test would answer these calls instead.
    ASSERT_EQ(Engine::OnlineServices::CurrentOrNull(), nullptr);
    int failures = 0;
    PlayService::SignIn([] { ADD_FAILURE() << "signed in without services"; }, [&] { ++failures; });
    EXPECT_EQ(failures, 1);
    // Starts at a value other than the expected -2, so a callback that never comes fails the
    // check.
    int status = 0;
    PlayService::OpenCloudSave([&](int s, const Engine::SavedGameMetadata &) { status = s; });
    EXPECT_EQ(status, -2);
    EXPECT_FALSE(PlayService::IsAuthenticated());
    PlayService::SignOut();
}
