/*
 * Provides sign-in and saved games from plain files: each account has a folder under the cloud
 * folder with its sign-in record, its saves and a description beside each save. Requests are
 * posted to `_answers` and do their checks and work when the answer runs, so the state may have
 * changed since the call. Sign-in needs Initialize and Activate first; a saved game is then opened
 * for an id, read or committed with that id, and closed by a successful commit.
 * `_signInGeneration` tells apart answers that belong to an earlier account or session.
 */
#include "engine/services/GamesService.h"

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/files/LocalClock.h"
#include "engine/files/WholeFile.h"
#include "engine/services/ProfilePicture.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace Engine {

namespace {

namespace fs = std::filesystem;

constexpr const char *kAccountRecord = "account.json";
constexpr const char *kMetadataSuffix = ".meta.json";
constexpr std::size_t kMaximumSaveBytes = 3 * 1024 * 1024; // what a phone's service takes
constexpr std::size_t kMaximumRecordBytes = 64 * 1024;

// 64-bit FNV-1a over the bytes of the name, written as 'p' and 16 hex digits. The id depends on
// nothing else, so an account keeps it between runs; changing the hash would give every account a
// new id.
std::string PlayerIdOf(std::string_view account) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : account) hash = (hash ^ c) * 1099511628211ull;
    return fmt::format("p{:016x}", hash);
}

// The metadata's time, to the second, readable by the lenient date parser.
std::string NowText() {
    return LocalClock::Format(LocalClock::Now(), LocalClock::Pattern{"%Y-%m-%d", "%H:%M:%S", "AM", "PM"});
}

template <typename Callback, typename... Args> void Answer(const Callback &done, Args &&...args) {
    if (done) done(std::forward<Args>(args)...);
}

} // namespace

GamesService::GamesService(std::string cloudFolder, std::string account) {
    SetCloudFolder(std::move(cloudFolder));
    // The default comes first, so that a refused name leaves a usable account in place.
    _account = DefaultAccount();
    if (!account.empty()) SetAccount(account);
}

GamesService::~GamesService() = default;

// ---- where the saves live

void GamesService::SetCloudFolder(std::string folder) {
    _cloudFolder = folder.empty() ? DefaultCloudFolder(DataFolder::Current()) : std::move(folder);
}

bool GamesService::SetAccount(std::string_view name) {
    if (!IsValidAccountName(name)) {
        Log::Error("The games account name '{}' is refused: use 1 to {} characters without slashes, '..' or "
                   "control characters; keeping account '{}'.",
                   name, kMaximumAccountNameLength, _account);
        return false;
    }
    if (name == _account) return true;
    // Signs out before the name changes, because the record that SignOut rewrites is found through
    // `_account`.
    SignOut();
    _account = std::string(name);
    // SignOut returns early when nobody is signed in, so the number is raised here too; otherwise
    // a sign-in still pending for the old account would sign in the new one.
    ++_signInGeneration;
    return true;
}

// The name becomes a single folder name, and IsValidGameName applies the same rules to save files.
// Length is counted in bytes, and bytes from 0x80 up pass, so UTF-8 names work. 'a..b' is refused,
// '.a' is accepted.
bool GamesService::IsValidAccountName(std::string_view name) {
    if (name.empty() || name.size() > kMaximumAccountNameLength || name == ".") return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
    return true;
}

std::string GamesService::DefaultAccount() {
    std::string name;
    if (const passwd *entry = getpwuid(getuid()); entry && entry->pw_name) name = entry->pw_name;
    if (name.empty())
        if (const char *user = std::getenv("USER")) name = user;
    return IsValidAccountName(name) ? name : "player";
}

// Gives a sibling of the data folder: '/games/data' and '/games/data/' both become
// '/games/data-cloud'. With the slash left on, the file name would be empty and the result
// '/games/data/-cloud'.
std::string GamesService::DefaultCloudFolder(const std::string &dataFolder) {
    if (dataFolder.empty()) return {};
    fs::path folder(dataFolder);
    if (!folder.has_filename()) folder = folder.parent_path(); // a trailing slash
    return (folder.parent_path() / (folder.filename().string() + "-cloud")).string();
}

std::string GamesService::AccountFolder() const {
    if (_cloudFolder.empty()) return {};
    return (fs::path(_cloudFolder) / _account).string();
}

// ---- set-up

void GamesService::Initialize(const Configuration &configuration) {
    _configuration = configuration;
    _initialized = true;
}

void GamesService::Activate() {
    if (!_initialized) Log::Warn("The games service is activated before Initialize; it answers as unconfigured.");
    _active = true;
}

void GamesService::LogDebug(std::string_view line) const {
    if (_debugLog) Log::Info("[games service] {}", line);
}

// ---- the local user

void GamesService::Authenticate(SignInCallback done) {
    LogDebug("interactive sign-in of '" + _account + "'");
    const std::uint64_t generation = _signInGeneration;
    _answers.Post([this, generation, done = std::move(done)] { SignInAnswer(true, generation, done); });
}

void GamesService::AuthenticateSilently(SignInCallback done) {
    LogDebug("silent sign-in of '" + _account + "'");
    const std::uint64_t generation = _signInGeneration;
    _answers.Post([this, generation, done = std::move(done)] { SignInAnswer(false, generation, done); });
}

// Both kinds of sign-in end here. The interactive one writes the record as signed in; the silent
// one succeeds only if that record exists and says so. Signing in again while signed in answers
// true without touching the record or loading the picture again.
void GamesService::SignInAnswer(bool interactive, std::uint64_t generation, SignInCallback done) {
    if (generation != _signInGeneration) return Answer(done, false); // the account changed meanwhile
    if (!_initialized || !_active) {
        Log::Error("Games sign-in failed: the games service is not set up; call Initialize, then Activate.");
        return Answer(done, false);
    }
    // Tested before `_signedIn`, so a forced failure also answers false to a player who is already
    // signed in.
    if (_signInFails) return Answer(done, false);
    if (_signedIn) return Answer(done, true);
    if (AccountFolder().empty()) {
        Log::Error("Games sign-in failed: no cloud folder is known; pass --cloud-dir.");
        return Answer(done, false);
    }

    if (interactive) {
        std::string reason;
        if (!WriteAccountRecord(true, reason)) {
            Log::Error("Games sign-in of '{}' failed: {}", _account, reason);
            return Answer(done, false);
        }
    } else {
        bool signedIn = false;
        if (!ReadAccountRecord(signedIn) || !signedIn) return Answer(done, false);
    }

    _signedIn = true;
    _player = Player{PlayerIdOf(_account), _account};
    // the picture loads after the sign-in, as a download would
    _answers.Post(
        [this, generation] {
            // Signing out raises the generation, so a late picture cannot reach the next player or
            // a signed-out state.
            if (generation != _signInGeneration || !_signedIn) return;
            _userImage = ProfilePicture::Make(_player.displayName, _player.id);
        },
        _pictureFrames);
    Answer(done, true);
}

bool GamesService::WriteAccountRecord(bool signedIn, std::string &reason) const {
    std::error_code error;
    fs::create_directories(AccountFolder(), error);
    if (error) {
        reason = fmt::format("cannot make the folder '{}': {}", AccountFolder(), error.message());
        return false;
    }
    const nlohmann::ordered_json record{
        {"id", PlayerIdOf(_account)}, {"displayName", _account}, {"signedIn", signedIn}};
    return WholeFile::Write((fs::path(AccountFolder()) / kAccountRecord).string(), record.dump(), reason);
}

// False means there is no usable record, and `signedIn` is then left alone. A missing file is
// normal before the first sign-in and is not logged; a damaged one is.
bool GamesService::ReadAccountRecord(bool &signedIn) const {
    std::string text, reason;
    const std::string path = (fs::path(AccountFolder()) / kAccountRecord).string();
    if (!WholeFile::Exists(path)) return false;
    if (!WholeFile::Read(path, text, reason, kMaximumRecordBytes)) {
        Log::Warn("The games account record '{}' cannot be read ({}); sign in again.", path, reason);
        return false;
    }
    const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    if (!record.is_object() || !record.contains("signedIn") || !record["signedIn"].is_boolean()) {
        Log::Warn("The games account record '{}' is not valid; sign in again.", path);
        return false;
    }
    signedIn = record["signedIn"].get<bool>();
    return true;
}

std::string GamesService::GetServerAuthCode() {
    if (!_signedIn) return {};
    if (!_configuration.requestServerAuthCode) {
        Log::Warn("No server authorisation code: the games configuration does not request one.");
        return {};
    }
    std::string code = fmt::format("{}-{}", _player.id, ++_codeCounter);
    _issuedCodes[code] = _player;
    return code;
}

// Exchanges a code for the player it was issued to and erases it, so a second try with the same
// code returns false, as does a code from before a sign-out. `player` is written only on success.
bool GamesService::RedeemServerAuthCodeInternal(const std::string &code, Player &player) {
    const auto found = _issuedCodes.find(code);
    if (found == _issuedCodes.end()) return false;
    player = found->second;
    _issuedCodes.erase(found);
    return true;
}

void GamesService::SignOut() {
    if (!_signedIn) return;
    std::string reason;
    if (!WriteAccountRecord(false, reason))
        Log::Warn("Signed out of '{}', but the next start may sign in silently again: {}", _account, reason);
    _signedIn = false;
    _player = Player{};
    _userImage.reset();
    // Codes and open games belong to the session: after the next sign-in, old codes cannot be
    // redeemed and games must be opened again.
    _issuedCodes.clear();
    _openGames.clear();
    ++_signInGeneration;
}

// ---- saved games

bool GamesService::IsValidGameName(std::string_view name) {
    // Saves, their descriptions and the account record share one folder, so a save called
    // 'account.json' or 'slot.meta.json' could overwrite a file the service keeps for itself.
    if (!IsValidAccountName(name) || name == kAccountRecord) return false;
    return !name.ends_with(kMetadataSuffix);
}

// Gives a result in every case: with a missing or bad description file it still carries the name
// and `openId`, and the fields that were not read keep their defaults. The id is the caller's
// choice: a fresh one after an open, 0 after a commit, when the game is closed.
SavedGameMetadata GamesService::ReadMetadata(const std::string &filename, std::uint64_t openId) const {
    SavedGameMetadata metadata;
    metadata.filename = filename;
    metadata.openId = openId;
    const std::string path = (fs::path(AccountFolder()) / (filename + kMetadataSuffix)).string();
    if (!WholeFile::Exists(path)) return metadata;
    std::string text, reason;
    if (!WholeFile::Read(path, text, reason, kMaximumRecordBytes)) {
        Log::Warn("The saved game description '{}' cannot be read: {}", path, reason);
        return metadata;
    }
    const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    if (!record.is_object()) {
        Log::Warn("The saved game description '{}' is not a JSON object; it is rewritten by the next commit.", path);
        return metadata;
    }
    if (record.contains("description") && record["description"].is_string())
        metadata.description = record["description"].get<std::string>();
    if (record.contains("modified") && record["modified"].is_string())
        metadata.lastModified = record["modified"].get<std::string>();
    return metadata;
}

void GamesService::OpenWithAutomaticConflictResolution(const std::string &name, DataSource, ConflictResolutionStrategy,
                                                       OpenCallback done) {
    LogDebug("open saved game '" + name + "'");
    // The forced status is the one at the time of the call, while sign-in and configuration are
    // judged when the answer runs. The data source and the conflict strategy are not used.
    const SavedGameStatus forced = _openStatus;
    _answers.Post([this, name, forced, done = std::move(done)] {
        SavedGameMetadata closed;
        closed.filename = name;
        if (forced != SavedGameStatus::Success) return Answer(done, forced, closed);
        if (!_initialized || !_configuration.enableSavedGames) {
            Log::Error("Saved games are not enabled: initialise the games service with saved games enabled.");
            return Answer(done, SavedGameStatus::InternalError, closed);
        }
        if (!_signedIn) return Answer(done, SavedGameStatus::AuthenticationError, closed);
        if (!IsValidGameName(name)) {
            Log::Error("'{}' cannot name a saved game: use a plain file name.", name);
            return Answer(done, SavedGameStatus::BadInputError, closed);
        }
        // Each open gets its own id, even for the same name, so committing one does not close
        // another.
        const std::uint64_t id = _nextOpenId++;
        _openGames[id] = OpenGame{name};
        Answer(done, SavedGameStatus::Success, ReadMetadata(name, id));
    });
}

// Ties the caller's metadata to an open game by id and name together, so a stale id or a changed
// name gives BadInputError. On success `open` points into `_openGames` and lasts until that entry
// is erased; otherwise it is untouched.
SavedGameStatus GamesService::CheckOpenGame(const SavedGameMetadata &game, const OpenGame *&open) const {
    if (!_signedIn) return SavedGameStatus::AuthenticationError;
    const auto found = _openGames.find(game.openId);
    if (found == _openGames.end() || found->second.filename != game.filename) return SavedGameStatus::BadInputError;
    open = &found->second;
    return SavedGameStatus::Success;
}

void GamesService::ReadBinaryData(const SavedGameMetadata &game, ReadCallback done) {
    LogDebug("read saved game '" + game.filename + "'");
    const SavedGameStatus forced = _readStatus;
    _answers.Post([this, game, forced, done = std::move(done)] {
        static const std::vector<std::uint8_t> kNone;
        if (forced != SavedGameStatus::Success) return Answer(done, forced, kNone);
        const OpenGame *open = nullptr;
        if (const SavedGameStatus status = CheckOpenGame(game, open); status != SavedGameStatus::Success)
            return Answer(done, status, kNone);
        const std::string path = (fs::path(AccountFolder()) / open->filename).string();
        if (!WholeFile::Exists(path)) return Answer(done, SavedGameStatus::Success, kNone); // nothing committed yet
        std::string bytes, reason;
        WholeFile::Refusal refusal = WholeFile::Refusal::None;
        if (!WholeFile::Read(path, bytes, reason, kMaximumSaveBytes, WholeFile::ByteOrderMark::Keep, &refusal)) {
            // Only a file that is not plain or is too large is set aside. Another failure may
            // pass, so the file stays where it is and the caller gets InternalError, not an empty
            // save it might commit over.
            if (refusal != WholeFile::Refusal::NotPlain && refusal != WholeFile::Refusal::TooLarge) {
                Log::Error("The saved game '{}' cannot be read: {}", path, reason);
                return Answer(done, SavedGameStatus::InternalError, kNone);
            }
            // damaged, not unreachable: kept aside, it reads as no copy yet and the next commit repairs it
            const std::string aside = path + ".bad";
            std::string moveReason;
            if (!WholeFile::Move(path, aside, moveReason)) {
                Log::Error("The saved game '{}' cannot be used ({}) nor set aside ({})", path, reason, moveReason);
                return Answer(done, SavedGameStatus::InternalError, kNone);
            }
            Log::Warn("The saved game '{}' cannot be used ({}); it is kept as '{}' and reads as no copy yet", path,
                      reason, aside);
            return Answer(done, SavedGameStatus::Success, kNone);
        }
        Answer(done, SavedGameStatus::Success, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    });
}

void GamesService::CommitUpdate(const SavedGameMetadata &game, const SavedGameMetadataUpdate &update,
                                std::vector<std::uint8_t> data, OpenCallback done) {
    LogDebug("commit saved game '" + game.filename + "'");
    const SavedGameStatus forced = _commitStatus;
    _answers.Post([this, game, update, data = std::move(data), forced, done = std::move(done)] {
        if (forced != SavedGameStatus::Success) return Answer(done, forced, game);
        const OpenGame *open = nullptr;
        if (const SavedGameStatus status = CheckOpenGame(game, open); status != SavedGameStatus::Success)
            return Answer(done, status, game);
        // The limit itself is allowed: 3 * 1024 * 1024 = 3145728 bytes are accepted, one more is
        // refused before anything is written.
        if (data.size() > kMaximumSaveBytes) {
            Log::Error("The saved game '{}' is {} bytes, more than the {} a saved game may hold.", game.filename,
                       data.size(), kMaximumSaveBytes);
            return Answer(done, SavedGameStatus::BadInputError, game);
        }
        const std::string folder = AccountFolder();
        // Copied because `open` points into the entry erased below, and the name is needed after
        // that.
        const std::string filename = open->filename;
        std::string reason;
        std::error_code error;
        fs::create_directories(folder, error); // a network folder may have been emptied meanwhile
        const nlohmann::ordered_json record{{"description", update.description}, {"modified", NowText()}};
        const std::string_view bytes(reinterpret_cast<const char *>(data.data()), data.size());
        // The save goes first and the description follows only if that worked, so a failed save
        // does not get a new time. On failure the game stays open and the same metadata can be
        // committed again.
        if (!WholeFile::Write((fs::path(folder) / filename).string(), bytes, reason) ||
            !WholeFile::Write((fs::path(folder) / (filename + kMetadataSuffix)).string(), record.dump(), reason)) {
            Log::Error("The saved game '{}' of '{}' cannot be written: {}", filename, _account, reason);
            return Answer(done, SavedGameStatus::InternalError, game);
        }
        // a commit closes the game, as the phone's service does
        _openGames.erase(game.openId);
        // The description is read back from the file just written; the id is 0 because the game is
        // no longer open.
        Answer(done, SavedGameStatus::Success, ReadMetadata(filename, 0));
    });
}

} // namespace Engine
