#pragma once

#include "data/DocumentFile.h"
#include "data/UserData.h"
#include "data/UserPreferences.h"
#include "engine/core/Event.h"
#include "kit/GuidValue.h"
#include "kit/Serializer.h"
#include "kit/Singleton.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quorv::Zindar::Managers {

// The single owner of the user's lasting data: the save data and the
// preferences, in memory and as two small JSON documents in the data folder
// (Engine::DataFolder, as it is when the manager is made). Survives scene
// changes. Every save is also handed to the cloud path as the same text.
//
// Damaged documents never stop the start-up (see Game::DocumentFile): one
// that is not a readable JSON object is kept beside the original as
// "<name>.bad" and the read answers false as on a first start; a member that
// cannot be used takes its default with one log line. A failed write is
// logged with its reason; the old file stays whole and the memory keeps the
// new values.
class DataManager : public GamedevKit::Core::Singleton<DataManager> {
public:
    static constexpr const char *SaveDataFileName = "savedata.sav"; // also the cloud save's name

    // Authored values, set by the scene builder before the manager wakes.
    struct Authored {
        Game::UserData::CarList defaultCarUnlocks; // identifiers of the cars every new user owns
        Game::UserData userData;                   // the nickname is empty, so the first start prompts for one
        Game::UserPreferences preferences;
    };

    // Uploads the text; false when nobody is signed in and nothing went up.
    using CloudWriter = std::function<bool(const std::string &json)>;
    using CloudReader = std::function<void()>;

    DataManager();

    void SetAuthored(Authored authored);

    void Awake() override;
    void OnDestroy() override;

    // ---- properties
    std::int32_t Coins() const { return _userData.coins; }
    // Stores the balance, then raises onCoinsChangedEvent with it, changed or
    // not. A balance outside 0 … UserData::MaxCoins is brought to the nearer
    // end, with a log line.
    void SetCoins(std::int32_t coins);
    const std::optional<std::string> &Nickname() const { return _userData.nickname; }
    // Stores the nickname, then raises onNicknameChangedEvent with it (none is raised as empty text).
    void SetNickname(std::optional<std::string> nickname);
    // A copy; it shares the unlock list with the manager's.
    Game::UserData UserData() const { return _userData; }
    void SetUserData(const Game::UserData &data); // no event, no file write
    Game::UserPreferences Preferences() const { return _preferences; }
    void SetPreferences(const Game::UserPreferences &preferences) { _preferences = preferences; }

    // ---- operations
    // No coins and a new list of the default cars' identifiers; nickname and time kept.
    void AssignDefaultSaveData();
    void AssignDefaultPreferences();
    // False when there is no file, or it was damaged and set aside; memory then unchanged.
    bool TryReadLocalSaveData();
    bool TryReadPreferences();
    // Appends the car, even when it is already there; writes nothing.
    void UnlockCar(const GamedevKit::Core::GuidValue &guid);
    // Stamps the time, writes the save file and hands the same text to the cloud path.
    void WriteSaveData();
    void WritePreferences();

    // ---- the cloud path
    // Starts a cloud read and merge through the reader hook; nothing without one.
    void ReadFromCloud();
    // The save document as it stands in memory (what a save would write, time unchanged).
    std::string GetSaveDataAsJson() const;
    // The cloud copy won a merge, or both copies became a merged document:
    // the document fills the save data (no events) and its text, unchanged,
    // becomes the save file. False, with a log line and nothing changed, for
    // a text that is no JSON object.
    bool ApplyCloudDocument(const std::string &text);
    // The service behind the cloud path: it uploads what WriteToCloud hands it
    // and reads on ReadFromCloud; both may be left empty (no cloud).
    void SetCloudWriter(CloudWriter writer) { _cloudWriter = std::move(writer); }
    void SetCloudReader(CloudReader reader) { _cloudReader = std::move(reader); }
    // The bytes of the last upload, kept until a commit succeeds and only while
    // signed in: a save nobody uploads drops them; none before any.
    const std::optional<std::vector<std::uint8_t>> &SaveCache() const { return _saveCache; }
    // A commit of the cached bytes succeeded: nothing waits any more.
    void ClearSaveCache() { _saveCache.reset(); }

    const std::string &SaveDataPath() const { return _saveDataPath; }
    const std::string &PreferencesPath() const { return _preferencesPath; }

    std::function<void(bool)> onCloudLoaded;                   // a cloud read ended: true when it succeeded
    Engine::Event<std::int32_t> onCoinsChangedEvent;           // the new balance
    Engine::Event<const std::string &> onNicknameChangedEvent; // the new nickname

private:
    static constexpr const char *PreferencesFileName = "preferences.sav";

    // `origin` names the document in log lines: the save file, or the cloud copy.
    void ReadSaveData(const GamedevKit::IO::Serializer::Dictionary &data, const Game::DocumentFile::Origin &origin);
    void WriteLocalSaveData(const std::string &json);
    void WriteToCloud(const std::string &json);

    Game::UserData::CarList _defaultCarUnlocks;
    Game::UserData _userData;
    Game::UserPreferences _preferences;
    std::string _saveDataPath;
    std::string _preferencesPath;
    std::optional<std::vector<std::uint8_t>> _saveCache;
    CloudWriter _cloudWriter;
    CloudReader _cloudReader;
};

} // namespace Quorv::Zindar::Managers
