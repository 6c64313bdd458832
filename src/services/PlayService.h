#pragma once

#include "engine/services/GamesService.h"
#include "engine/services/SavedGameMetadata.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
class Texture;
}

namespace Quorv::Zindar::Managers {

// The games service (sign-in, profile, cloud saved game) and the
// authentication service, seen from the game. Statuses are the games
// service's saved-game statuses as 32-bit integers. Every answer arrives on a
// later frame, on the main loop. With no online services running, sign-in
// fails and saved-game requests answer InternalError at once, with a log line.
class PlayService {
public:
    static constexpr const char *SaveGameName = "savedata.sav";
    static constexpr const char *LastSavePrefix = "Last save: ";
    // Attempts of an open (and of a commit) before a cloud read or upload gives up.
    static constexpr int kCloudAttempts = 3;

    using OpenCallback = std::function<void(int status, const Engine::SavedGameMetadata &metadata)>;
    using ReadCallback = std::function<void(int status, const std::string &text)>;
    using UploadCallback = std::function<void(int status)>;

    static std::string UserName();
    static std::string UserId();
    static bool IsAuthenticated();
    static const Engine::Texture *UserImage(); // null until loaded

    static void Init();
    // Either callback may be empty. Success does not wait for the
    // authentication service, whose outcome is only logged.
    static void SignIn(std::function<void()> onSuccess, std::function<void()> onFailure);
    static void SignOut();
    static void OpenCloudSave(OpenCallback callback);
    static std::string ToString(int status);

    // ---- the steps of a cloud read and upload
    // The bytes of an opened cloud save as text; empty when there is no copy yet.
    static void ReadCloudSave(const Engine::SavedGameMetadata &metadata, ReadCallback callback);
    // Commits `json` to an opened cloud save with LastSaveDescription().
    static void CommitCloudSave(const Engine::SavedGameMetadata &metadata, const std::string &json,
                                OpenCallback callback);
    // Open, then read: a failed open is tried again up to kCloudAttempts in
    // all; the answer is the status of the last step and the text read.
    static void LoadCloudSave(ReadCallback callback);
    // Open, then commit: a failed open or commit starts over, up to
    // kCloudAttempts attempts; `onCommitAsked` (may be empty) runs each time a
    // commit is asked for, before it ends; the answer is the status of the last step.
    static void UploadCloudSave(const std::string &json, std::function<void()> onCommitAsked, UploadCallback callback);
    // "Last save: " and the local date and time in the device pattern.
    static std::string LastSaveDescription();

private:
    static void SignInToAuthentication(const std::string &serverAuthCode);
    static void LoadAttempt(int attempt, ReadCallback callback);
    static void UploadAttempt(int attempt, std::string json, std::function<void()> onCommitAsked,
                              UploadCallback callback);

    static inline const Engine::GamesService::DataSource _dataSource =
        Engine::GamesService::DataSource::ReadCacheOrNetwork;
    static inline const Engine::GamesService::ConflictResolutionStrategy _conflictResolutionStrategy =
        Engine::GamesService::ConflictResolutionStrategy::UseMostRecentlySaved;
};

} // namespace Quorv::Zindar::Managers
