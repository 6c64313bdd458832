#pragma once

#include "engine/graphics/Texture.h"
#include "engine/services/PendingAnswers.h"
#include "engine/services/SavedGameMetadata.h"
#include "engine/services/SavedGameMetadataUpdate.h"
#include "engine/services/SavedGameStatus.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The phone's games service, kept on this machine: sign-in of one account,
// its profile and its saved games by name. Every account owns a folder under
// the cloud folder:
//   <cloud>/<account>/account.json          who signed in, and whether still
//   <cloud>/<account>/<name>                 a saved game's bytes
//   <cloud>/<account>/<name>.meta.json       its description and time
// Point the cloud folder at a synced or network folder to carry saves between
// machines. Files are replaced whole through a temporary file, so a reader on
// another machine never sees half a save.
//
// Requests answer through their callback on a later Update (the frame loop's),
// never inside the call. One copy of each saved game lives in the folder, so
// automatic conflict resolution has nothing to merge: the last commit is the
// copy, whichever strategy is asked for.
class GamesService {
public:
    static constexpr int kDefaultAnswerFrames = 6;
    static constexpr int kDefaultProfilePictureFrames = 30; // after the sign-in answer
    static constexpr std::size_t kMaximumAccountNameLength = 64;

    struct Configuration {
        bool requestServerAuthCode = false;
        bool forceRefresh = false;
        bool enableSavedGames = false;
    };
    enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
    enum class ConflictResolutionStrategy { UseMostRecentlySaved, UseLongestPlaytime, UseOriginal };

    struct Player {
        std::string id;
        std::string displayName;
    };

    using SignInCallback = std::function<void(bool)>;
    using OpenCallback = std::function<void(SavedGameStatus, const SavedGameMetadata &)>;
    using ReadCallback = std::function<void(SavedGameStatus, const std::vector<std::uint8_t> &)>;

    GamesService(std::string cloudFolder, std::string account);
    ~GamesService();
    GamesService(const GamesService &) = delete;
    GamesService &operator=(const GamesService &) = delete;

    // ---- where the saves live
    void SetCloudFolder(std::string folder);
    const std::string &CloudFolder() const { return _cloudFolder; }
    // A refused name is logged and leaves the account as it was; changing the
    // account signs the current one out.
    bool SetAccount(std::string_view name);
    const std::string &Account() const { return _account; }
    // Names that stay one folder inside the cloud folder: 1 … 64 bytes, no
    // slash or backslash, no "..", no control character, not ".".
    static bool IsValidAccountName(std::string_view name);
    // The system's user name, or "player" when it has none fit for a folder.
    static std::string DefaultAccount();
    // "<data folder>-cloud" beside the data folder.
    static std::string DefaultCloudFolder(const std::string &dataFolder);

    // ---- set-up, before anything else
    void Initialize(const Configuration &configuration);
    bool IsInitialized() const { return _initialized; }
    const Configuration &GetConfiguration() const { return _configuration; }
    void SetDebugLogEnabled(bool enabled) { _debugLog = enabled; }
    bool DebugLogEnabled() const { return _debugLog; }
    void Activate(); // the platform's games service from now on
    bool IsActive() const { return _active; }

    // ---- the local user
    // Interactive: signs the account in (making its folder when new).
    void Authenticate(SignInCallback done);
    // Silent: succeeds only for an account that signed in here before and
    // has not signed out since.
    void AuthenticateSilently(SignInCallback done);
    bool IsAuthenticated() const { return _signedIn; }
    const std::string &UserName() const { return _player.displayName; }
    const std::string &UserId() const { return _player.id; }
    // Null until the picture has loaded, a while after sign-in.
    const Texture *UserImage() const { return _userImage.get(); }
    // A fresh single-use code for the authentication service; empty when
    // nobody is signed in or the configuration did not ask for codes.
    std::string GetServerAuthCode();
    // The authentication service's half: the player a code was issued to,
    // once; false for an unknown or used code.
    bool RedeemServerAuthCodeInternal(const std::string &code, Player &player);
    void SignOut();

    // ---- saved games
    void OpenWithAutomaticConflictResolution(const std::string &name, DataSource source,
                                             ConflictResolutionStrategy strategy, OpenCallback done);
    // The bytes of an opened game; empty when nothing was committed yet. A
    // copy that is not a plain file (a named pipe, a folder) or is larger
    // than a saved game may be is kept aside as "<name>.bad", logged, and
    // reads as empty too, so the next commit puts a good copy in its place.
    void ReadBinaryData(const SavedGameMetadata &game, ReadCallback done);
    void CommitUpdate(const SavedGameMetadata &game, const SavedGameMetadataUpdate &update,
                      std::vector<std::uint8_t> data, OpenCallback done);

    // ---- switches for tests; Success restores normal service
    void SetSignInFails(bool fails) { _signInFails = fails; }
    void SetOpenStatus(SavedGameStatus status) { _openStatus = status; }
    void SetReadStatus(SavedGameStatus status) { _readStatus = status; }
    void SetCommitStatus(SavedGameStatus status) { _commitStatus = status; }
    void SetAnswerFrames(int frames) { _answers.SetDelayFrames(frames); }
    void SetProfilePictureFrames(int frames) { _pictureFrames = frames < 1 ? 1 : frames; }

    // One frame: delivers the answers that are due.
    void Update() { _answers.Update(); }

private:
    struct OpenGame {
        std::string filename;
    }; // signing out (and so changing the account) closes every open game

    void SignInAnswer(bool interactive, std::uint64_t attempt, SignInCallback done);
    bool WriteAccountRecord(bool signedIn, std::string &reason) const;
    bool ReadAccountRecord(bool &signedIn) const;
    std::string AccountFolder() const;
    static bool IsValidGameName(std::string_view name);
    SavedGameStatus CheckOpenGame(const SavedGameMetadata &game, const OpenGame *&open) const;
    SavedGameMetadata ReadMetadata(const std::string &filename, std::uint64_t openId) const;
    void LogDebug(std::string_view line) const;

    std::string _cloudFolder;
    std::string _account;
    Configuration _configuration;
    bool _initialized = false;
    bool _active = false;
    bool _debugLog = true;

    bool _signedIn = false;
    Player _player;
    std::unique_ptr<Texture> _userImage;
    std::uint64_t _signInGeneration = 0; // answers of an older sign-in are dropped
    std::map<std::string, Player> _issuedCodes;
    std::uint64_t _codeCounter = 0;

    std::map<std::uint64_t, OpenGame> _openGames;
    std::uint64_t _nextOpenId = 1;

    bool _signInFails = false;
    SavedGameStatus _openStatus = SavedGameStatus::Success;
    SavedGameStatus _readStatus = SavedGameStatus::Success;
    SavedGameStatus _commitStatus = SavedGameStatus::Success;
    int _pictureFrames = kDefaultProfilePictureFrames;
    PendingAnswers _answers{kDefaultAnswerFrames};
};

} // namespace Engine
