#pragma once

#include "engine/services/PendingAnswers.h"

#include <functional>
#include <string>

namespace Engine {

class GamesService;

// The game's own account service, signed in with a server authorisation code
// of the games service. A sign-in is a task that ends on a later Update:
// completed with the user, canceled, or faulted with an error text.
class AuthenticationService {
public:
    static constexpr int kDefaultAnswerFrames = 6;

    struct Credential {
        std::string serverAuthCode;
    };
    struct User {
        std::string displayName;
        std::string userId;
    };
    enum class Outcome { Completed, Canceled, Faulted };
    struct TaskResult {
        Outcome outcome = Outcome::Completed;
        std::string error; // when faulted
        User user;         // when completed
    };
    using TaskCallback = std::function<void(const TaskResult &)>;

    explicit AuthenticationService(GamesService &games) : _games(games) {}

    static Credential GamesServicesCredential(std::string serverAuthCode) {
        return Credential{std::move(serverAuthCode)};
    }

    // Faults for a code the games service did not issue or that was used.
    void SignInWithCredentialAsync(const Credential &credential, TaskCallback done);
    bool IsSignedIn() const { return _signedIn; }
    const User &CurrentUser() const { return _user; } // empty while signed out
    void SignOut();

    // ---- switches for tests: every later sign-in ends this way
    // (Completed restores normal service)
    void SetSignInOutcome(Outcome outcome, std::string error = "the service is unreachable") {
        _forcedOutcome = outcome;
        _forcedError = std::move(error);
    }
    void SetAnswerFrames(int frames) { _answers.SetDelayFrames(frames); }

    void Update() { _answers.Update(); }

private:
    GamesService &_games;
    bool _signedIn = false;
    User _user;
    Outcome _forcedOutcome = Outcome::Completed;
    std::string _forcedError;
    PendingAnswers _answers{kDefaultAnswerFrames};
};

} // namespace Engine
