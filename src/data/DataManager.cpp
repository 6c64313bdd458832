/*
 * Holds the user's save data and preferences in memory and moves them to and from local files and
 * a cloud service reached through callbacks. Setters change memory only; WriteSaveData turns the
 * data into one JSON text for both the file and the cloud. Local reads and cloud documents meet in
 * ReadSaveData, which replaces the user data as a whole. The TryRead calls return false and leave
 * the values alone when nothing could be loaded, so a caller can then turn to the AssignDefault
 * calls.
 */
#include "data/DataManager.h"

#include "data/UserDataDocument.h"
#include "data/UserPreferencesDocument.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/files/DataFolder.h"
#include "engine/files/LocalClock.h"

#include <stdexcept>

namespace Quorv::Zindar::Managers {

namespace {

constexpr std::string_view kSaveData = "Save data";
constexpr std::string_view kPreferences = "Preferences";
constexpr std::string_view kCloudSave = "Cloud save";

} // namespace

DataManager::DataManager() {
    const std::string folder = Engine::DataFolder::Current();
    _saveDataPath = Engine::DataFolder::Join(folder, SaveDataFileName);
    _preferencesPath = Engine::DataFolder::Join(folder, PreferencesFileName);
    _userData.nickname = std::string();
    // Holds until a save is read or WriteSaveData stamps the real time.
    _userData.timeSaved = Engine::LocalClock::NeverSaved();
}

void DataManager::SetAuthored(Authored authored) {
    _defaultCarUnlocks = std::move(authored.defaultCarUnlocks);
    _userData = std::move(authored.userData);
    _preferences = authored.preferences;
}

void DataManager::Awake() {
    // If Register refuses, the object is not marked to outlive level loads.
    if (!Register()) return;
    GetWorld().DontDestroyOnLoad(GetGameObject());
}

void DataManager::OnDestroy() { Singleton<DataManager>::OnDestroy(); }

void DataManager::SetCoins(std::int32_t coins) {
    // A request for -5 is stored as 0, and listeners are told 0, not -5. The event is raised even
    // when the balance stays the same.
    const std::int32_t kept = Game::UserData::ClampCoins(coins);
    if (kept != coins)
        Engine::Log::Warn("A balance of {} coins is outside 0 to {}; {} is kept", coins, Game::UserData::MaxCoins,
                          kept);
    _userData.coins = kept;
    onCoinsChangedEvent.Raise(kept);
}

void DataManager::SetNickname(std::optional<std::string> nickname) {
    _userData.nickname = std::move(nickname);
    // Listeners get an empty string for a missing nickname, while the stored value still tells
    // missing from empty.
    onNicknameChangedEvent.Raise(_userData.nickname ? *_userData.nickname : std::string());
}

// Replaces everything without raising the coin or nickname event.
void DataManager::SetUserData(const Game::UserData &data) { _userData = data; }

// Resets coins and cars only; the nickname and the time of the last save stay.
void DataManager::AssignDefaultSaveData() {
    _userData.coins = 0;
    // A new list is made from the defaults, so a later UnlockCar adds to the copy and the authored
    // defaults stay as they were.
    _userData.carUnlocks = std::make_shared<Game::UserData::CarList>(_defaultCarUnlocks);
}

void DataManager::AssignDefaultPreferences() { _preferences = Game::UserPreferences{}; }

bool DataManager::TryReadLocalSaveData() {
    auto loaded = Game::DocumentFile::Read(_saveDataPath, kSaveData);
    if (!loaded) return false;
    ReadSaveData(loaded->data, loaded->origin);
    return true;
}

bool DataManager::TryReadPreferences() {
    auto loaded = Game::DocumentFile::Read(_preferencesPath, kPreferences);
    if (!loaded) return false;
    _preferences = Game::UserPreferencesDocument::Read(loaded->data, loaded->origin);
    return true;
}

void DataManager::UnlockCar(const GamedevKit::Core::GuidValue &guid) {
    // The list may be absent, so the first unlock creates it. The unlock lasts beyond this session
    // only once WriteSaveData runs.
    if (!_userData.carUnlocks) _userData.carUnlocks = std::make_shared<Game::UserData::CarList>();
    _userData.carUnlocks->emplace_back(guid);
}

void DataManager::WriteSaveData() {
    // Stamped before the JSON is made, so the file and the cloud copy carry the same time.
    _userData.timeSaved = Engine::LocalClock::Format(Engine::LocalClock::Now());
    const std::string json = GetSaveDataAsJson();
    WriteLocalSaveData(json);
    WriteToCloud(json);
}

void DataManager::WritePreferences() {
    Game::DocumentFile::Write(_preferencesPath, Game::UserPreferencesDocument::ToJson(_preferences), kPreferences);
}

void DataManager::ReadFromCloud() {
    if (_cloudReader) _cloudReader();
}

std::string DataManager::GetSaveDataAsJson() const { return Game::UserDataDocument::ToJson(_userData); }

bool DataManager::ApplyCloudDocument(const std::string &text) {
    Game::DocumentFile::Origin origin{Game::DocumentFile::Label(kCloudSave, SaveDataFileName), false};
    GamedevKit::IO::Serializer::Dictionary document;
    // Parsing finishes before any member is touched, so a text rejected with invalid_argument
    // leaves both memory and the local file unchanged.
    try {
        document = GamedevKit::IO::Serializer::ToDictionary(GamedevKit::IO::Serializer::ToJson(text, origin.repaired),
                                                            origin.repaired);
    } catch (const std::invalid_argument &error) {
        Engine::Log::Error("{} cannot be read ({}); the local save stays as it is.", origin.label, error.what());
        return false;
    }
    ReadSaveData(document, origin);
    // Writes the text as it was received rather than a new JSON, so the document keeps its own
    // save time, and nothing is sent back to the cloud.
    WriteLocalSaveData(text);
    return true;
}

void DataManager::ReadSaveData(const GamedevKit::IO::Serializer::Dictionary &data,
                               const Game::DocumentFile::Origin &origin) {
    _userData = Game::UserDataDocument::Read(data, _defaultCarUnlocks, origin);
}

void DataManager::WriteLocalSaveData(const std::string &json) {
    Game::DocumentFile::Write(_saveDataPath, json, kSaveData);
}

void DataManager::WriteToCloud(const std::string &json) {
    // kept until the service commits it, and only while someone is signed in to take it
    if (_cloudWriter && _cloudWriter(json))
        _saveCache = GamedevKit::IO::Serializer::ToBytes(json);
    else
        _saveCache.reset();
}

} // namespace Quorv::Zindar::Managers
