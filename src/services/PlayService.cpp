/*
 * Puts the engine's games and authentication services behind static calls with callbacks and plain
 * int statuses, which are SavedGameStatus values. Cloud access is built from three single steps:
 * loading opens the save and then reads it, uploading opens it and then commits. Both count their
 * attempts against kCloudAttempts and start again from the open step. The services are looked up
 * for each request, and when none are running the caller gets an empty value, a failure callback
 * or InternalError.
 */
#include "services/PlayService.h"

#include "engine/core/Log.h"
#include "engine/files/LocalClock.h"
#include "engine/services/OnlineServices.h"

#include <memory>
#include <utility>
#include <vector>

namespace Quorv::Zindar::Managers {

namespace {

using Engine::SavedGameStatus;

constexpr int kInternalError = static_cast<int>(SavedGameStatus::InternalError);
constexpr int kSuccess = static_cast<int>(SavedGameStatus::Success);

Engine::OnlineServices *Services() {
    Engine::OnlineServices *services = Engine::OnlineServices::CurrentOrNull();
    // Nearly every method here comes through this lookup, so the flag keeps the log to a single
    // line per process.
    static bool logged = false;
    if (!services && !logged) {
        Engine::Log::Error("PlayService: no online services are running; create Engine::OnlineServices at start-up.");
        logged = true;
    }
    return services;
}

} // namespace

std::string PlayService::UserName() {
    Engine::OnlineServices *services = Services();
    return services ? services->Games().UserName() : std::string();
}

std::string PlayService::UserId() {
    Engine::OnlineServices *services = Services();
    return services ? services->Games().UserId() : std::string();
}

// Signed out and no services running give the same answer, so one check is enough before using the
// cloud.
bool PlayService::IsAuthenticated() {
    Engine::OnlineServices *services = Services();
    return services && services->Games().IsAuthenticated();
}

const Engine::Texture *PlayService::UserImage() {
    Engine::OnlineServices *services = Services();
    return services ? services->Games().UserImage() : nullptr;
}

void PlayService::Init() {
    Engine::OnlineServices *services = Services();
    if (!services) return;
    Engine::GamesService &games = services->Games();
    // SignIn passes the server auth code on to the authentication service, so it has to be
    // requested here; the cloud-save methods need saved games enabled. The configuration must be
    // in place before Activate.
    games.Initialize(Engine::GamesService::Configuration{
        .requestServerAuthCode = true, .forceRefresh = false, .enableSavedGames = true});
    games.SetDebugLogEnabled(false);
    games.Activate();
}

// Runs two sign-ins in a row, and the games service alone decides which callback is called. The
// second sign-in is only started before onSuccess runs; its result goes to the log. With no
// services running, onFailure is called before this method returns.
void PlayService::SignIn(std::function<void()> onSuccess, std::function<void()> onFailure) {
    Engine::OnlineServices *services = Services();
    if (!services) {
        if (onFailure) onFailure();
        return;
    }
    services->Games().Authenticate([onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](bool success) {
        if (!success) {
            if (onFailure) onFailure();
            return;
        }
        // Looked up again because the answer can arrive later. If the services are gone by then,
        // the second sign-in is skipped and onSuccess is still called.
        Engine::OnlineServices *current = Services();
        if (current) SignInToAuthentication(current->Games().GetServerAuthCode());
        if (onSuccess) onSuccess();
    });
}

void PlayService::SignInToAuthentication(const std::string &serverAuthCode) {
    Engine::OnlineServices *services = Services();
    if (!services) return;
    Engine::AuthenticationService &authentication = services->Authentication();
    authentication.SignInWithCredentialAsync(
        Engine::AuthenticationService::GamesServicesCredential(serverAuthCode),
        [](const Engine::AuthenticationService::TaskResult &result) {
            using Outcome = Engine::AuthenticationService::Outcome;
            if (result.outcome == Outcome::Canceled) {
                Engine::Log::Error("SignInWithCredentialAsync was canceled.");
                return;
            }
            if (result.outcome == Outcome::Faulted) {
                Engine::Log::Error("SignInWithCredentialAsync encountered an error: {}", result.error);
                return;
            }
            Engine::Log::Info("User signed in successfully. DisplayName: " + result.user.displayName +
                              ", UserId: " + result.user.userId);
        });
}

void PlayService::SignOut() {
    Engine::OnlineServices *services = Services();
    // The games sign-in governs both services: when it is absent, the authentication service is
    // left alone too.
    if (!services || !services->Games().IsAuthenticated()) return;
    services->Games().SignOut();
    services->Authentication().SignOut();
}

// Hands over the metadata that ReadCloudSave and CommitCloudSave need. With no services running
// the callback is called before this returns, so a caller must be ready for its answer inside the
// call.
void PlayService::OpenCloudSave(OpenCallback callback) {
    Engine::OnlineServices *services = Services();
    if (!services) {
        if (callback) callback(kInternalError, Engine::SavedGameMetadata{});
        return;
    }
    services->Games().OpenWithAutomaticConflictResolution(
        SaveGameName, _dataSource, _conflictResolutionStrategy,
        [callback = std::move(callback)](SavedGameStatus status, const Engine::SavedGameMetadata &metadata) {
            if (callback) callback(static_cast<int>(status), metadata);
        });
}

std::string PlayService::ToString(int status) {
    switch (static_cast<SavedGameStatus>(status)) {
    case SavedGameStatus::TimeoutError:
        return "TimeoutError";
    case SavedGameStatus::InternalError:
        return "InternalError";
    case SavedGameStatus::AuthenticationError:
        return "AuthenticationError";
    case SavedGameStatus::BadInputError:
        return "BadInputError";
    case SavedGameStatus::Success:
        break;
    }
    return "Success"; // success, and any value the service does not name
}

void PlayService::ReadCloudSave(const Engine::SavedGameMetadata &metadata, ReadCallback callback) {
    Engine::OnlineServices *services = Services();
    if (!services) {
        if (callback) callback(kInternalError, std::string());
        return;
    }
    services->Games().ReadBinaryData(
        metadata, [callback = std::move(callback)](SavedGameStatus status, const std::vector<std::uint8_t> &data) {
            // Bytes become characters one for one, with no decoding. A save with no bytes gives
            // empty text, which CloudSaveMerge::Decide takes as no cloud copy yet.
            if (callback) callback(static_cast<int>(status), std::string(data.begin(), data.end()));
        });
}

void PlayService::CommitCloudSave(const Engine::SavedGameMetadata &metadata, const std::string &json,
                                  OpenCallback callback) {
    Engine::OnlineServices *services = Services();
    if (!services) {
        if (callback) callback(kInternalError, metadata);
        return;
    }
    // The text goes up byte for byte, the reverse of what ReadCloudSave does. The description is
    // made anew for each commit.
    services->Games().CommitUpdate(
        metadata, Engine::SavedGameMetadataUpdate{LastSaveDescription()},
        std::vector<std::uint8_t>(json.begin(), json.end()),
        [callback = std::move(callback)](SavedGameStatus status, const Engine::SavedGameMetadata &committed) {
            if (callback) callback(static_cast<int>(status), committed);
        });
}

void PlayService::LoadCloudSave(ReadCallback callback) { LoadAttempt(1, std::move(callback)); }

// Attempts count from 1, and another is made while the number is below kCloudAttempts, so the save
// is opened at most kCloudAttempts times. A retry starts straight from the failed answer, with no
// delay.
void PlayService::LoadAttempt(int attempt, ReadCallback callback) {
    OpenCloudSave([attempt, callback = std::move(callback)](int status, const Engine::SavedGameMetadata &metadata) {
        // Only opening is retried. Once the save is open, the status of the read goes to the
        // callback whether it succeeded or not.
        if (status == kSuccess) return ReadCloudSave(metadata, callback);
        if (attempt < kCloudAttempts) {
            Engine::Log::Warn("Opening the cloud save failed ({}); trying again.", ToString(status));
            return LoadAttempt(attempt + 1, callback);
        }
        Engine::Log::Error("Opening the cloud save failed {} times ({}); the cloud copy is not read.", attempt,
                           ToString(status));
        if (callback) callback(status, std::string());
    });
}

void PlayService::UploadCloudSave(const std::string &json, std::function<void()> onCommitAsked,
                                  UploadCallback callback) {
    UploadAttempt(1, json, std::move(onCommitAsked), std::move(callback));
}

// The text and both callbacks are held by value because the service may answer after the caller's
// own copies are gone. They are copied, not moved, into the lambdas, since a later attempt needs
// them again.
void PlayService::UploadAttempt(int attempt, std::string json, std::function<void()> onCommitAsked,
                                UploadCallback callback) {
    // a failed open or commit starts over with the same text
    auto retryOrGiveUp = [attempt, json, onCommitAsked, callback](int status, const char *step) {
        // Open and commit failures share one count: if attempt 1 fails on opening and attempt 2 on
        // committing, the next would be attempt 3. The callback hears only the final status, not
        // the failures in between.
        if (attempt < kCloudAttempts) {
            Engine::Log::Warn("{} the cloud save failed ({}); trying again.", step, ToString(status));
            return UploadAttempt(attempt + 1, json, onCommitAsked, callback);
        }
        Engine::Log::Error("{} the cloud save failed {} times ({}); the local file stays the reference.", step, attempt,
                           ToString(status));
        if (callback) callback(status);
    };
    OpenCloudSave([json, onCommitAsked, callback, retryOrGiveUp](int status,
                                                                 const Engine::SavedGameMetadata &metadata) {
        if (status != kSuccess) return retryOrGiveUp(status, "Opening");
        CommitCloudSave(metadata, json, [callback, retryOrGiveUp](int committed, const Engine::SavedGameMetadata &) {
            if (committed != kSuccess) return retryOrGiveUp(committed, "Committing");
            if (callback) callback(committed);
        });
        // Tells the caller that the commit has been requested, not that it is done. It runs again
        // for each attempt that gets this far and not at all if every open fails, so the hook must
        // bear repeated calls and the final callback must cover the other case. CloudSaveLink does
        // both by clearing its ring pointer after the first hide.
        if (onCommitAsked) onCommitAsked();
    });
}

std::string PlayService::LastSaveDescription() {
    // Uses the clock at the time of the commit, not the TimeSaved in the document, so a retried
    // upload can carry a later time than the save itself.
    return LastSavePrefix + Engine::LocalClock::Format(Engine::LocalClock::Now());
}

} // namespace Quorv::Zindar::Managers
