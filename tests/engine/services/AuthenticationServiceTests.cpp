/*
 * Exchanges server codes from a signed-in games service for sign-ins and checks how each attempt
 * ends. The fixture signs a games service in on a scratch folder and builds the authentication
 * service on top of it; a test takes a code from the first and hands it to the second. Answers
 * come from Update calls and not from inside the request, so the SignIn helper steps the
 * authentication service by hand and returns the finished result.
 */
#include "engine/services/AuthenticationService.h"
#include "engine/services/GamesService.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace Engine;

namespace {

struct AuthenticationFixture : ::testing::Test {
    Zindar::Testing::ScratchFolder scratch;
    // Declaration order matters in these three members: the games service takes its path from the
    // scratch folder, and the authentication service is built from the games service, so each must
    // exist before the next.
    GamesService games{(scratch.path / "cloud").string(), "alex"};
    AuthenticationService authentication{games};

    void SetUp() override {
        games.Initialize({.requestServerAuthCode = true, .enableSavedGames = true});
        games.Activate();
        // One frame for the games service lets the single Update below finish its sign-in. Two for
        // the authentication service leave a frame between request and answer, which SignIn uses
        // to check that nothing arrives early.
        games.SetAnswerFrames(1);
        authentication.SetAnswerFrames(2);
        games.Authenticate([](bool) {});
        games.Update();
        ASSERT_TRUE(games.IsAuthenticated());
    }

    AuthenticationService::TaskResult SignIn(const std::string &code) {
        std::optional<AuthenticationService::TaskResult> result;
        authentication.SignInWithCredentialAsync(AuthenticationService::GamesServicesCredential(code),
                                                 [&](const AuthenticationService::TaskResult &r) { result = r; });
        authentication.Update();
        EXPECT_FALSE(result.has_value()) << "the task ends on a later frame";
        authentication.Update();
        // A task that never ended is reported as Canceled with the error "none", so a test that
        // expects Completed or Faulted fails on the value and doesn't read an empty optional.
        return result.value_or(AuthenticationService::TaskResult{AuthenticationService::Outcome::Canceled, "none", {}});
    }
};

} // namespace

TEST_F(AuthenticationFixture, AServerCodeSignsInTheGamesPlayerOnce) {
    const std::string code = games.GetServerAuthCode();
    ASSERT_FALSE(code.empty());

    const auto first = SignIn(code);
    EXPECT_EQ(first.outcome, AuthenticationService::Outcome::Completed);
    EXPECT_EQ(first.user.displayName, "alex");
    EXPECT_EQ(first.user.userId, games.UserId());
    EXPECT_TRUE(authentication.IsSignedIn());

    authentication.SignOut();
    EXPECT_FALSE(authentication.IsSignedIn());
    const auto again = SignIn(code);
    EXPECT_EQ(again.outcome, AuthenticationService::Outcome::Faulted) << "a code is good for one sign-in";
    EXPECT_FALSE(again.error.empty());
    EXPECT_EQ(SignIn("made-up").outcome, AuthenticationService::Outcome::Faulted);
    EXPECT_FALSE(authentication.IsSignedIn());
}

TEST_F(AuthenticationFixture, TheSwitchEndsEverySignInTheWayItSays) {
    authentication.SetSignInOutcome(AuthenticationService::Outcome::Canceled);
    EXPECT_EQ(SignIn(games.GetServerAuthCode()).outcome, AuthenticationService::Outcome::Canceled);
    authentication.SetSignInOutcome(AuthenticationService::Outcome::Faulted, "no route to host");
    // Every attempt asks for a code anew, so its outcome doesn't depend on whether the attempt
    // before it used its code up.
    const auto faulted = SignIn(games.GetServerAuthCode());
    EXPECT_EQ(faulted.outcome, AuthenticationService::Outcome::Faulted);
    EXPECT_EQ(faulted.error, "no route to host");
    EXPECT_FALSE(authentication.IsSignedIn());
    authentication.SetSignInOutcome(AuthenticationService::Outcome::Completed);
    EXPECT_EQ(SignIn(games.GetServerAuthCode()).outcome, AuthenticationService::Outcome::Completed);
}

TEST_F(AuthenticationFixture, NoCodeIsIssuedWhenNotAskedForOrSignedOut) {
    GamesService withoutCodes((scratch.path / "cloud").string(), "alex");
    withoutCodes.Initialize({.requestServerAuthCode = false, .enableSavedGames = true});
    withoutCodes.Activate();
    withoutCodes.Authenticate([](bool) {});
    // SetAnswerFrames isn't called on this service, so it still has its default delay and the loop
    // has to run that many updates.
    for (int i = 0; i < GamesService::kDefaultAnswerFrames; ++i) withoutCodes.Update();
    ASSERT_TRUE(withoutCodes.IsAuthenticated());
    EXPECT_EQ(withoutCodes.GetServerAuthCode(), "");

    // Fetched while still signed in, so the last check presents a code that was really issued and
    // not the empty string returned after the sign-out.
    const std::string issued = games.GetServerAuthCode();
    games.SignOut();
    EXPECT_EQ(games.GetServerAuthCode(), "");
    EXPECT_EQ(SignIn(issued).outcome, AuthenticationService::Outcome::Faulted) << "codes die with the sign-in";
}
