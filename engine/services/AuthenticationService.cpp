/*
 * Signs a player in by redeeming a games service code when the queued answer is delivered, and
 * keeps the resulting user until SignOut.
 */
#include "engine/services/AuthenticationService.h"

#include "engine/services/GamesService.h"

namespace Engine {

void AuthenticationService::SignInWithCredentialAsync(const Credential &credential, TaskCallback done) {
    // The forced outcome is copied at the request; later switch changes affect later sign-ins
    // only.
    const Outcome forced = _forcedOutcome;
    const std::string forcedError = _forcedError;
    _answers.Post([this, code = credential.serverAuthCode, forced, forcedError, done = std::move(done)] {
        TaskResult result;
        GamesService::Player player;
        // A forced outcome skips redemption.
        if (forced != Outcome::Completed) {
            result.outcome = forced;
            if (forced == Outcome::Faulted) result.error = forcedError;
        } else if (code.empty() || !_games.RedeemServerAuthCodeInternal(code, player)) {
            result.outcome = Outcome::Faulted;
            result.error = "the server authorisation code is not valid or was already used";
        } else {
            // State is set before the callback, which can therefore already read CurrentUser.
            _signedIn = true;
            _user = User{player.displayName, player.id};
            result.user = _user;
        }
        if (done) done(result);
    });
}

void AuthenticationService::SignOut() {
    _signedIn = false;
    _user = User{};
}

} // namespace Engine
