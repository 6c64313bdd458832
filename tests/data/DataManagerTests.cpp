/*
 * Drives DataManager against real files and checks what ends up on disk, in memory, in the log, in
 * the events and in the cloud upload. A test either sets values, writes and compares the file's
 * bytes, or puts a document in place, calls Restart for a fresh world and manager, and reads it
 * back. The data folder, clock, date pattern and captured log are shared by the whole process, so
 * the fixture sets them before the manager is made and restores them after the world is gone. Log
 * counts run from the last clearing of the capture.
 */
#include "combat/Car.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/files/DataFolder.h"
#include "engine/files/LocalClock.h"
#include "engine/files/WholeFile.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

using Quorv::GamedevKit::Core::GuidValue;
using Quorv::GamedevKit::Core::SerializableGuid;
using Quorv::Zindar::Game::UserData;
using Quorv::Zindar::Game::UserPreferences;
using Quorv::Zindar::Managers::DataManager;
namespace fs = std::filesystem;

namespace {

// The two cars used throughout, in the lower-case hyphenated form that ToString gives, so Texts
// can be compared with them directly. FreeCar is the fixture's default unlock.
constexpr const char *FreeCar = "3f1c0a52-6d0e-4f51-9a57-1b7e2c41a001";
constexpr const char *ExampleCar = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
// Compared byte for byte, so member order, missing spaces and the stopped clock's time all matter
// here.
constexpr const char *ExampleSave =
    R"({"Nickname":"Racer","Coins":250,"CarUnlocks":["3f2504e0-4f89-11d3-9a0c-0305e82c3301"],)"
    R"("TimeSaved":"03/14/2024 17:05:09"})";
constexpr const char *DefaultPreferences =
    R"({"MusicVolume":1.0,"EffectsVolume":1.0,"PostProcessEnabled":true,"QualityLevel":2})";

// A file that cannot be opened also gives an empty string, so tests for absence ask fs::exists
// instead. Binary mode keeps the bytes exact.
std::string Get(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const fs::path &path, const std::string &bytes) {
    fs::create_directories(path.parent_path());
    // The unnamed stream is closed at the end of this statement, so the bytes can be read back as
    // soon as Put returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Keeps order and repeats, so tests can see a car listed twice. carUnlocks is dereferenced and
// must not be null.
std::vector<std::string> Texts(const UserData &data) {
    std::vector<std::string> texts;
    for (const SerializableGuid &car : *data.carUnlocks) texts.push_back(car.ToString());
    return texts;
}

int LogLines() {
    const std::string &log = Engine::Log::Captured();
    return static_cast<int>(std::count(log.begin(), log.end(), '\n'));
}

// A data manager in a world of its own, its files in a scratch folder that
// does not exist yet, the clock stopped at 14 March 2024 17:05:09 and the
// invariant date pattern; the default car is the free one.
class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::DataFolder::SetCurrent(folder.string());
        Engine::LocalClock::SetNowForTesting([] { return Engine::LocalClock::DateTime{2024, 3, 14, 17, 5, 9}; });
        Engine::LocalClock::SetDevicePatternForTesting(Engine::LocalClock::Invariant());
        Engine::Log::SetCapture(true);
        Engine::Log::SetQuiet(true);
        // Cleared before Restart, so anything logged while the manager is made counts against
        // tests that expect 0 lines.
        Engine::Log::ClearCaptured();
        Restart();
    }
    void TearDown() override {
        // The world owns the manager, so the raw pointer is dropped first. The shared settings
        // follow once the world is gone.
        manager = nullptr;
        world.reset();
        Engine::DataFolder::SetCurrent("");
        Engine::LocalClock::SetNowForTesting({});
        Engine::LocalClock::SetDevicePatternForTesting(std::nullopt);
        Engine::Log::SetCapture(false);
        Engine::Log::SetQuiet(false);
        Engine::Log::ClearCaptured();
    }

    // A new run of the game: a fresh world and manager, reading nothing yet.
    void Restart() {
        manager = nullptr;
        // Without this reset the new world would be constructed while the old one and its manager
        // still existed.
        world.reset();
        world = std::make_unique<Engine::World>();
        Engine::GameObject *carObject = world->CreateGameObject("Angkot");
        // Inactive from before the component is added: the car is here only to carry the guid that
        // becomes the default unlock.
        carObject->SetActive(false);
        Quorv::Zindar::Game::Car *car = carObject->AddComponent<Quorv::Zindar::Game::Car>();
        Quorv::Zindar::Tuning::CarData::Values values;
        values.guid = SerializableGuid(FreeCar);
        car->SetAuthored({Quorv::Zindar::Tuning::CarData(values), nullptr, {}, {}, {}});
        manager = world->CreateGameObject("DataManager")->AddComponent<DataManager>();
        DataManager::Authored authored;
        authored.defaultCarUnlocks = {car->Data().Guid()};
        // An empty nickname, not an absent one; the two are told apart in memory and in the file,
        // where absent is written as null.
        authored.userData.nickname = std::string();
        manager->SetAuthored(authored);
    }

    fs::path SavePath() const { return folder / "savedata.sav"; }
    fs::path PreferencesPath() const { return folder / "preferences.sav"; }

    // The save data after reading `document` from the save file in a new run.
    UserData ReadSave(const std::string &document) {
        // The file is in place before the new manager exists, as on a real start. The UserData
        // returned shares its unlock list with the manager.
        Put(SavePath(), document);
        Restart();
        EXPECT_TRUE(manager->TryReadLocalSaveData()) << document;
        return manager->UserData();
    }

    // Declared before folder, whose initializer reads scratch.path: members are initialized in the
    // order of declaration.
    Zindar::Testing::ScratchFolder scratch;
    fs::path folder = scratch.path / "share" / "zindar";
    std::unique_ptr<Engine::World> world;
    DataManager *manager = nullptr;
};

} // namespace

TEST_F(DataManagerTest, FirstStartFindsNoFilesAndWritesTheDefaultPreferencesMakingTheFolder) {
    EXPECT_EQ(manager->SaveDataPath(), SavePath().string());
    EXPECT_EQ(manager->PreferencesPath(), PreferencesPath().string());
    // A missing file is an ordinary first start: both reads return false, log nothing and leave
    // the folder unmade.
    EXPECT_FALSE(manager->TryReadLocalSaveData());
    EXPECT_FALSE(manager->TryReadPreferences());
    EXPECT_FALSE(fs::exists(folder)) << "nothing is made before the first write";
    EXPECT_EQ(manager->Nickname(), std::string()) << "the nickname prompt shows on a first start";

    manager->AssignDefaultPreferences();
    manager->WritePreferences();
    EXPECT_EQ(Get(PreferencesPath()), DefaultPreferences);
    EXPECT_EQ(LogLines(), 0) << Engine::Log::Captured();
}

TEST_F(DataManagerTest, SavingWritesTheDocumentByteForByteAndHandsTheSameTextToTheCloud) {
    std::vector<std::string> uploads;
    manager->SetCloudWriter([&uploads](const std::string &json) {
        uploads.push_back(json);
        return true;
    });
    manager->SetNickname(std::string("Racer"));
    manager->SetCoins(250);
    UserData data = manager->UserData();
    // The copy gets a list of its own because a copied UserData shares the manager's; clearing it
    // in place would change the manager before SetUserData.
    data.carUnlocks = std::make_shared<UserData::CarList>();
    manager->SetUserData(data);
    manager->UnlockCar(GuidValue::Parse(ExampleCar));
    // Stamps timeSaved from the stopped clock as it writes, which is why the expected text can
    // hold a fixed time.
    manager->WriteSaveData();

    EXPECT_EQ(Get(SavePath()), ExampleSave);
    EXPECT_EQ(manager->UserData().timeSaved, "03/14/2024 17:05:09");
    EXPECT_EQ(uploads, std::vector<std::string>{ExampleSave});
    ASSERT_TRUE(manager->SaveCache().has_value());
    EXPECT_EQ(std::string(manager->SaveCache()->begin(), manager->SaveCache()->end()), ExampleSave);

    manager->SetCloudWriter([](const std::string &) { return false; }); // signed out: only the local file
    manager->SetCoins(300);
    manager->WriteSaveData();
    EXPECT_NE(Get(SavePath()).find("\"Coins\":300"), std::string::npos);
    // Still 1 because the second writer replaced the first; it returned false, and that also drops
    // the cached bytes.
    EXPECT_EQ(uploads.size(), 1u);
    EXPECT_FALSE(manager->SaveCache().has_value()) << "bytes nobody uploads are not kept";
}

TEST_F(DataManagerTest, EveryFieldSurvivesAWriteAndARead) {
    const std::string nickname = "\"Zoë\" \\ 日本 \t\x01\x7f 😀";
    manager->SetNickname(nickname);
    manager->SetCoins(UserData::MaxCoins);
    manager->UnlockCar(GuidValue::Parse(FreeCar));
    manager->UnlockCar(GuidValue::Parse(ExampleCar));
    manager->UnlockCar(GuidValue::Parse(ExampleCar));
    UserPreferences preferences;
    // Written with nine significant digits, 0.123456791, enough for a float to come back as
    // exactly the same value; the equality check on the preferences relies on it.
    preferences.musicVolume = 0.123456789f;
    preferences.effectsVolume = 1.0e-5f;
    preferences.postProcessEnabled = false;
    preferences.qualityLevel = 0;
    manager->SetPreferences(preferences);
    manager->WriteSaveData();
    manager->WritePreferences();
    const std::string written = Get(SavePath());
    EXPECT_NE(written.find(R"("Nickname":"\"Zoë\" \\ 日本 \t\u0001\u007f 😀")"), std::string::npos) << written;
    EXPECT_EQ(Get(PreferencesPath()),
              R"({"MusicVolume":0.123456791,"EffectsVolume":1E-05,"PostProcessEnabled":false,"QualityLevel":0})");

    Restart();
    ASSERT_TRUE(manager->TryReadLocalSaveData());
    ASSERT_TRUE(manager->TryReadPreferences());
    const UserData read = manager->UserData();
    EXPECT_EQ(read.nickname, nickname);
    EXPECT_EQ(read.coins, UserData::MaxCoins);
    EXPECT_EQ(Texts(read), (std::vector<std::string>{FreeCar, ExampleCar, ExampleCar}));
    EXPECT_EQ(read.timeSaved, "03/14/2024 17:05:09");
    EXPECT_EQ(manager->Preferences(), preferences);
    // The clock is stopped, so timeSaved is the same on this write and the whole file can be
    // compared.
    manager->WriteSaveData();
    EXPECT_EQ(Get(SavePath()), written) << "a second write gives the same bytes";
    EXPECT_EQ(LogLines(), 0) << Engine::Log::Captured();
}

TEST_F(DataManagerTest, MissingMembersTakeTheirDefaultsQuietly) {
    // Absent and empty differ: no CarUnlocks gives the default FreeCar while [] gives no cars, and
    // no Nickname gives nullopt while "" stays empty text. Coins may be text or a fraction: "42"
    // reads as 42, 2.5 as 2 and 3.5 as 4.
    const struct {
        const char *document;
        std::optional<std::string> nickname;
        int coins;
        std::vector<std::string> cars;
        const char *timeSaved;
        // one case a line, however long
        // clang-format off
    } cases[] = {
        {R"({"Nickname":"A","Coins":5,"TimeSaved":"03/14/2024 17:05:09"})", "A", 5, {FreeCar}, "03/14/2024 17:05:09"},
        {R"({"Nickname":"A","Coins":5,"CarUnlocks":[]})", "A", 5, {}, "01/01/0001 00:00:00"},
        {R"({"Nickname":"A","CarUnlocks":[]})", "A", 0, {}, "01/01/0001 00:00:00"},
        {R"({"Coins":7,"CarUnlocks":[]})", std::nullopt, 7, {}, "01/01/0001 00:00:00"},
        {R"({"Nickname":null,"Coins":2.5})", std::nullopt, 2, {FreeCar}, "01/01/0001 00:00:00"}, // halves to even
        {R"({"Nickname":"","Coins":3.5})", "", 4, {FreeCar}, "01/01/0001 00:00:00"},
        {R"({"Coins":"42","TimeSaved":"2024-03-14T17:05:09"})", std::nullopt, 42, {FreeCar}, "2024-03-14T17:05:09"},
        {"{}", std::nullopt, 0, {FreeCar}, "01/01/0001 00:00:00"},
    };
    // clang-format on
    for (const auto &c : cases) {
        Engine::Log::ClearCaptured();
        const UserData read = ReadSave(c.document);
        EXPECT_EQ(read.nickname, c.nickname) << c.document;
        EXPECT_EQ(read.coins, c.coins) << c.document;
        EXPECT_EQ(Texts(read), c.cars) << c.document;
        EXPECT_EQ(read.timeSaved, c.timeSaved) << c.document;
        EXPECT_EQ(LogLines(), 0) << Engine::Log::Captured();
    }
    EXPECT_FALSE(ReadSave(R"({"Coins":1})").nickname.has_value());
    manager->WriteSaveData();
    // rfind with position 0 can match only at the start, so this asks whether the file begins with
    // a null nickname.
    EXPECT_EQ(Get(SavePath()).rfind(R"({"Nickname":null,)", 0), 0u) << "absent is not the empty nickname";

    Put(PreferencesPath(), R"({"QualityLevel":1})");
    ASSERT_TRUE(manager->TryReadPreferences());
    UserPreferences expected;
    expected.qualityLevel = 1;
    EXPECT_EQ(manager->Preferences(), expected);
}

TEST_F(DataManagerTest, DamagedDocumentsFallBackToDefaultsWithOneLineAndKeepWhatTheUserHad) {
    // 10 * 1024 * 1024 = 10485760 letters, ten times the 1048576 bytes a document may hold; the
    // JSON itself is well formed, so the size alone is at fault.
    const std::string tooLarge = R"({"Nickname":")" + std::string(10 * 1024 * 1024, 'a') + R"("})";
    // One damaged document and what must come of it. Member rows for the save document fill
    // nickname, coins and cars, and those for the preferences fill prefs. Rows for a whole
    // document leave these unset, as they are checked against the defaults and the state before
    // the read.
    struct Row {
        bool preferences; // which document
        std::string bytes;
        const char *named; // in the one log line: the member, or the whole document's fault
        // member-level rows: what is read
        std::optional<std::string> nickname;
        int coins;
        std::vector<std::string> cars;
        UserPreferences prefs;
    };
    const UserPreferences defaults;
    auto prefs = [](float music, float effects, bool post, int quality) {
        return UserPreferences{music, effects, post, quality};
    };
    const std::string example = ExampleCar;
    // one case a line, however long
    // clang-format off
    const Row rows[] = {
        // the save document, member by member
        {false, R"({"Nickname":12,"Coins":5})", "\"Nickname\" is not text (it is 12); using none", std::nullopt, 5, {FreeCar}, {}},
        {false, R"({"Nickname":"A","Coins":"abc"})", "\"Coins\" is not a whole number (it is the text \"abc\"); using 0", "A", 0, {FreeCar}, {}},
        {false, R"({"Nickname":"A","Coins":5000000000})", "\"Coins\" is 5000000000, beyond the 32-bit range; using 0", "A", 0, {FreeCar}, {}},
        {false, R"({"Nickname":"A","Coins":[1]})", "\"Coins\" is not a whole number (it is a list)", "A", 0, {FreeCar}, {}},
        {false, R"({"Nickname":"A","Coins":-1})", "\"Coins\" is -1, outside 0 to 999999999; using 0", "A", 0, {FreeCar}, {}},
        {false, R"({"Nickname":"A","Coins":-2147483571})", "\"Coins\" is -2147483571, outside 0 to 999999999; using 0", "A", 0, {FreeCar}, {}},
        {false, R"({"Nickname":"A","Coins":1000000000})", "\"Coins\" is 1000000000, outside 0 to 999999999; using 0", "A", 0, {FreeCar}, {}},
        {false, R"({"Coins":3,"CarUnlocks":")" + example + R"("})", "\"CarUnlocks\" is not a list", std::nullopt, 3, {FreeCar}, {}},
        {false, R"({"Coins":3,"CarUnlocks":null})", "\"CarUnlocks\" is not a list (it is null)", std::nullopt, 3, {FreeCar}, {}},
        {false, R"({"CarUnlocks":["zzz",")" + example + R"(",12,null,{}]})",
         "\"CarUnlocks\" has entries that are not car identifiers: [0] the text \"zzz\", [2] 12, [3] null, [4] an object",
         std::nullopt, 0, {ExampleCar}, {}},
        {false, R"({"Nickname":"A","TimeSaved":"31/31/2024 10:00:00"})", "\"TimeSaved\" is not a date and time", "A", 0, {FreeCar}, {}},
        {false, R"({"Nickname":"A","TimeSaved":17})", "\"TimeSaved\" is not a date and time (it is 17)", "A", 0, {FreeCar}, {}},
        {false, "{\"Nickname\":\"Rac\xFFr\",\"Coins\":5}", "\"Nickname\" is not UTF-8 text; using none", std::nullopt, 5, {FreeCar}, {}},
        // a nickname that is no text costs the nickname only, never the coins and cars
        {false, R"({"Nickname":"Ra\ud800cer","Coins":5000,"CarUnlocks":[")" + example + R"("]})", "\"Nickname\" is not UTF-8 text; using none", std::nullopt, 5000, {ExampleCar}, {}},
        {false, R"({"Nickname":"\udfff","Coins":5000})", "\"Nickname\" is not UTF-8 text; using none", std::nullopt, 5000, {FreeCar}, {}},
        {false, R"({"Nickname":"\uD83D\u0041","Coins":5000})", "\"Nickname\" is not UTF-8 text; using none", std::nullopt, 5000, {FreeCar}, {}},
        {false, R"({"Nickname":"Racer\u0000","Coins":5000})", "\"Nickname\" holds a NUL character; using none", std::nullopt, 5000, {FreeCar}, {}},
        {false, R"({"Nickname":"A","Coins":5000,"TimeSaved":"03/14/2024 17:05:0\ud800"})", "\"TimeSaved\" is not a date", "A", 5000, {FreeCar}, {}},
        {false, R"({"Nickname":"A","CarUnlocks":["\ud800",")" + example + R"("]})", "\"CarUnlocks\" has entries that are not car identifiers: [0] the text", "A", 0, {ExampleCar}, {}},
        {false, "{\"Coins\":5,\"TimeSaved\":\"03/14/2024 17:05:0\xC0\"}", "\"TimeSaved\" is not a date", std::nullopt, 5, {FreeCar}, {}},
        // the preferences, member by member
        {true, R"({"MusicVolume":1.5,"QualityLevel":1})", "\"MusicVolume\" is 1.5, outside 0 to 1; using 1", {}, 0, {}, prefs(1, 1, true, 1)},
        {true, R"({"EffectsVolume":-0.5})", "\"EffectsVolume\" is -0.5, outside 0 to 1; using 0", {}, 0, {}, prefs(1, 0, true, 2)},
        {true, R"({"MusicVolume":"loud","EffectsVolume":0.5})", "\"MusicVolume\" is not a number", {}, 0, {}, prefs(1, 0.5f, true, 2)},
        {true, R"({"MusicVolume":"nan"})", "\"MusicVolume\" is not a number", {}, 0, {}, defaults},
        {true, R"({"MusicVolume":1e300})", "\"MusicVolume\" is 1e+300, outside 0 to 1; using 1", {}, 0, {}, defaults},
        {true, R"({"PostProcessEnabled":"yes","QualityLevel":0})", "\"PostProcessEnabled\" is not true or false", {}, 0, {}, prefs(1, 1, true, 0)},
        {true, R"({"PostProcessEnabled":0})", "\"PostProcessEnabled\" is not true or false (it is 0)", {}, 0, {}, defaults},
        {true, R"({"QualityLevel":7})", "\"QualityLevel\" is 7, outside 0 to 3; using 3", {}, 0, {}, prefs(1, 1, true, 3)},
        {true, R"({"QualityLevel":-1})", "\"QualityLevel\" is -1, outside 0 to 3; using 0", {}, 0, {}, prefs(1, 1, true, 0)},
        {true, R"({"QualityLevel":1e10})", "\"QualityLevel\" is 10000000000, beyond the 32-bit range; using 2", {}, 0, {}, defaults},
        // whole documents that are not a readable JSON object
        {false, "not json", "parse error", {}, 0, {}, {}},
        {false, R"({"Nickname":"Racer","Coins":25)", "parse error", {}, 0, {}, {}},
        {false, "", "parse error", {}, 0, {}, {}},
        {false, "[1,2,3]", "it holds a JSON array, not an object", {}, 0, {}, {}},
        {false, tooLarge, "more than the 1048576 it may", {}, 0, {}, {}},
        {true, R"({"MusicVolume":)", "parse error", {}, 0, {}, {}},
        {true, tooLarge, "more than the 1048576 it may", {}, 0, {}, {}},
    };
    // clang-format on
    for (const Row &row : rows) {
        const fs::path path = row.preferences ? PreferencesPath() : SavePath();
        const fs::path aside = path.string() + ".bad";
        Put(path, row.bytes);
        // With an older copy in place, one look at this file tells both outcomes apart: replaced
        // by the damaged bytes, or left alone.
        Put(aside, "an older damaged copy");
        Restart();
        const UserData before = manager->UserData();
        Engine::Log::ClearCaptured();
        const bool read = row.preferences ? manager->TryReadPreferences() : manager->TryReadLocalSaveData();
        // The row's log text decides its kind: member names stand in double quotes, as in "Coins"
        // is -1, while whole-document faults such as parse error have none. A new whole-document
        // row must not contain a double quote.
        const bool whole = std::string_view(row.named).find('"') == std::string_view::npos;
        const std::string shown = row.bytes.substr(0, 60);

        EXPECT_EQ(LogLines(), 1) << shown << "\n" << Engine::Log::Captured().substr(0, 400);
        EXPECT_NE(
            Engine::Log::Captured().find((row.preferences ? "Preferences '" : "Save data '") + path.string() + "'"),
            std::string::npos)
            << Engine::Log::Captured().substr(0, 400);
        const std::string named = row.named;
        EXPECT_NE(Engine::Log::Captured().find(named), std::string::npos) << shown << "\n"
                                                                          << Engine::Log::Captured().substr(0, 400);
        // A bad member costs only itself, so the read still succeeds; a document that is no
        // readable object, or is too large, makes it return false.
        EXPECT_EQ(read, !whole) << shown;
        if (whole) {
            EXPECT_FALSE(fs::exists(path)) << shown;
            // EXPECT_TRUE with == rather than EXPECT_EQ, which would print both strings, over 10
            // MiB, on a failure.
            EXPECT_TRUE(Get(aside) == row.bytes) << "the damaged file is kept, replacing the older copy: " << shown;
            EXPECT_EQ(manager->Preferences(), defaults) << shown;
            EXPECT_EQ(manager->Nickname(), before.nickname) << shown;
            EXPECT_EQ(Texts(manager->UserData()), Texts(before)) << shown;
            continue;
        }
        EXPECT_EQ(Get(aside), "an older damaged copy") << "a readable document is not set aside: " << shown;
        if (row.preferences) {
            // Numbers out of range go to the nearest limit, 7 to 3 and -1 to 0 for the quality,
            // but one beyond 32 bits falls back to the default, 1e10 to 2.
            EXPECT_EQ(manager->Preferences(), row.prefs) << shown;
        } else {
            EXPECT_EQ(manager->Nickname(), row.nickname) << shown;
            // Unlike the preferences, coins out of range are not clamped on reading: both -1 and
            // 1000000000 become 0.
            EXPECT_EQ(manager->Coins(), row.coins) << shown;
            EXPECT_EQ(Texts(manager->UserData()), row.cars) << shown;
        }
    }
}

TEST_F(DataManagerTest, IdentifiersInAnyFormReadAsTheSameCarAndAreWrittenBackCanonical) {
    const UserData read =
        ReadSave(R"({"CarUnlocks":["3F2504E0-4F89-11D3-9A0C-0305E82C3301",)"
                 R"("{3f2504e0-4f89-11d3-9a0c-0305e82c3301}"," 3f2504e04f8911d39a0c0305e82c3301 "]})");
    ASSERT_EQ(read.carUnlocks->size(), 3u);
    // StringGuid keeps the text as it was read, braces included, while equality and hashing go by
    // the identifier, so the set below holds 1 entry.
    EXPECT_EQ((*read.carUnlocks)[1].StringGuid(), "{3f2504e0-4f89-11d3-9a0c-0305e82c3301}") << "kept as read";
    EXPECT_EQ(std::unordered_set<SerializableGuid>(read.carUnlocks->begin(), read.carUnlocks->end()).size(), 1u)
        << "one car, listed three times";
    manager->WriteSaveData();
    EXPECT_NE(Get(SavePath())
                  .find(R"("CarUnlocks":["3f2504e0-4f89-11d3-9a0c-0305e82c3301",)"
                        R"("3f2504e0-4f89-11d3-9a0c-0305e82c3301","3f2504e0-4f89-11d3-9a0c-0305e82c3301"])"),
              std::string::npos)
        << Get(SavePath());
}

TEST_F(DataManagerTest, UnlockingACarTwiceListsItTwiceAndWritesNothing) {
    manager->AssignDefaultSaveData();
    // The default data lists FreeCar already, so this adds a second entry; UnlockCar changes
    // memory only, and the file waits for WriteSaveData.
    manager->UnlockCar(GuidValue::Parse(FreeCar));
    EXPECT_EQ(Texts(manager->UserData()), (std::vector<std::string>{FreeCar, FreeCar}));
    EXPECT_FALSE(fs::exists(SavePath()));
    const auto &cars = *manager->UserData().carUnlocks;
    EXPECT_EQ(std::unordered_set<SerializableGuid>(cars.begin(), cars.end()).size(), 1u) << "one car owned";
}

TEST_F(DataManagerTest, DefaultSaveDataKeepsTheNicknameAndGivesANewListOfTheDefaultCars) {
    manager->SetNickname(std::string("Racer"));
    manager->SetCoins(99);
    // Holding the old list keeps its address from being reused, so the pointer comparison below
    // proves a new list.
    const UserData before = manager->UserData();
    manager->AssignDefaultSaveData();
    EXPECT_EQ(manager->Coins(), 0);
    EXPECT_EQ(manager->Nickname(), "Racer");
    EXPECT_EQ(Texts(manager->UserData()), std::vector<std::string>{FreeCar});
    EXPECT_NE(manager->UserData().carUnlocks, before.carUnlocks) << "a new list, not the old one refilled";
}

TEST_F(DataManagerTest, ACopyOfTheSaveDataSharesTheUnlockList) {
    UserData copy = manager->UserData();
    // coins is a plain value and stays with the copy, but carUnlocks is a shared pointer, so
    // adding through the copy reaches the manager. A fresh manager's list is empty, hence the
    // single car expected.
    copy.coins = 500;
    copy.carUnlocks->emplace_back(ExampleCar);
    EXPECT_EQ(manager->Coins(), 0);
    EXPECT_EQ(Texts(manager->UserData()), std::vector<std::string>{ExampleCar});
}

namespace {

struct Listener {
    std::vector<std::string> heard;
    void OnCoins(std::int32_t coins) { heard.push_back("coins " + std::to_string(coins)); }
    void OnNickname(const std::string &nickname) { heard.push_back("nickname " + nickname); }
};

} // namespace

TEST_F(DataManagerTest, PropertyWritesRaiseTheirEventsEvenWithoutAChange) {
    Listener first, second;
    manager->onCoinsChangedEvent.Subscribe(&first, &Listener::OnCoins);
    manager->onCoinsChangedEvent.Subscribe(&second, &Listener::OnCoins);
    manager->onNicknameChangedEvent.Subscribe(&first, &Listener::OnNickname);
    // A fresh manager has 0 coins, so both calls change nothing and must still raise the event.
    manager->SetCoins(0);
    manager->SetCoins(0);
    manager->SetNickname(std::string("Racer"));
    // Takes away just this object and method pair: first still hears nicknames, and second still
    // hears coins.
    manager->onCoinsChangedEvent.Unsubscribe(&first, &Listener::OnCoins);
    manager->SetCoins(10);
    // Listeners receive text, so an absent nickname reaches them as the empty string, recorded as
    // the last entry of first.
    manager->SetNickname(std::nullopt);
    EXPECT_EQ(first.heard, (std::vector<std::string>{"coins 0", "coins 0", "nickname Racer", "nickname "}));
    EXPECT_EQ(second.heard, (std::vector<std::string>{"coins 0", "coins 0", "coins 10"}));

    UserData replaced = manager->UserData();
    replaced.coins = 77;
    manager->SetUserData(replaced);
    EXPECT_EQ(second.heard.size(), 3u) << "replacing the save data raises nothing";
    EXPECT_EQ(manager->Coins(), 77);
}

// SetCoins clamps to the range 0 to MaxCoins, which is 999999999, whereas reading a file turns an
// out-of-range number into 0. MaxCoins + 1 is 1000000000, still within 32 bits, so the sum in the
// table does not overflow.
TEST_F(DataManagerTest, TheBalanceStaysBetweenNoCoinsAndTheMaximumAndIsSavedSo) {
    const struct {
        std::int32_t given;
        std::int32_t kept;
    } cases[] = {
        {0, 0},
        {UserData::MaxCoins, UserData::MaxCoins},
        {UserData::MaxCoins + 1, UserData::MaxCoins},
        {std::numeric_limits<std::int32_t>::max(), UserData::MaxCoins},
        {-1, 0}, // a purchase never leaves a debt
        {std::numeric_limits<std::int32_t>::min(), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.given);
        Listener listener;
        manager->onCoinsChangedEvent.Subscribe(&listener, &Listener::OnCoins);
        manager->SetCoins(c.given);
        manager->onCoinsChangedEvent.Unsubscribe(&listener, &Listener::OnCoins);
        EXPECT_EQ(manager->Coins(), c.kept);
        // The event carries the kept amount: for -1 the listener hears "coins 0".
        EXPECT_EQ(listener.heard, std::vector<std::string>{"coins " + std::to_string(c.kept)});
        Engine::Log::ClearCaptured();
        manager->WriteSaveData();
        Restart();
        ASSERT_TRUE(manager->TryReadLocalSaveData());
        EXPECT_EQ(manager->Coins(), c.kept);
        // An out-of-range number in the file would be logged on reading, so silence shows that the
        // clamped amount was saved.
        EXPECT_EQ(LogLines(), 0) << Engine::Log::Captured();
    }
}

TEST_F(DataManagerTest, TheManagerSurvivesSceneChangesAndASecondOneGivesWay) {
    world->Scenes().Register("MainMenu", [](Engine::World &, Engine::Scene &) {});
    world->Scenes().LoadSceneAdditive("MainMenu");
    world->Tick(1.0f / 60.0f);
    ASSERT_EQ(DataManager::Instance(), manager);
    world->Scenes().SetActiveScene(world->Scenes().GetSceneByPath("MainMenu"));
    // A second manager while the first is alive; Instance must go on naming the first after the
    // scene is unloaded.
    DataManager *second = world->CreateGameObject("Another")->AddComponent<DataManager>();
    world->Scenes().UnloadSceneAsync("MainMenu", [] {});
    world->Tick(1.0f / 60.0f);
    world->Tick(1.0f / 60.0f);
    EXPECT_EQ(DataManager::Instance(), manager);
    EXPECT_FALSE(manager->GetGameObject()->IsDestroyed());
    // Only the address is compared: second gives way and may be destroyed by now, so it must not
    // be dereferenced.
    EXPECT_NE(second, manager);
}

TEST_F(DataManagerTest, ALeadingByteOrderMarkIsAccepted) {
    // The three bytes are the UTF-8 byte order mark some editors put first; the document after it
    // reads in full and nothing is logged.
    const UserData read = ReadSave("\xEF\xBB\xBF" + std::string(ExampleSave));
    EXPECT_EQ(read.nickname, "Racer");
    EXPECT_EQ(read.coins, 250);
    EXPECT_EQ(LogLines(), 0) << Engine::Log::Captured();
}

TEST_F(DataManagerTest, AFailedWriteIsLoggedAndKeepsTheOldFileAndTheMemory) {
    Put(SavePath(), ExampleSave);
    manager->SetCoins(1000);
    manager->SetCloudWriter([](const std::string &) { return true; }); // signed in
    // Makes the flush of the temporary file fail. The new text goes to that file first, so the old
    // document must still be there whole.
    Engine::WholeFile::FailWritesAtForTesting(Engine::WholeFile::Step::Flush);
    manager->WriteSaveData();
    manager->WritePreferences();
    // Lifted before the checks; TearDown does not do it, and the write further down needs to fail
    // for another reason.
    Engine::WholeFile::FailWritesAtForTesting(std::nullopt);
    EXPECT_EQ(Get(SavePath()), ExampleSave);
    EXPECT_FALSE(fs::exists(PreferencesPath()));
    EXPECT_EQ(manager->Coins(), 1000);
    EXPECT_EQ(LogLines(), 2) << Engine::Log::Captured();
    EXPECT_NE(Engine::Log::Captured().find("Save data '" + SavePath().string() +
                                           "' could not be written (cannot flush the temporary file to the disk: "
                                           "Input/output error)"),
              std::string::npos)
        << Engine::Log::Captured();
    ASSERT_TRUE(manager->SaveCache().has_value()) << "the cloud still gets the save";

    // A plain file stands where the data folder should be, so the failure comes from creating the
    // folder.
    Engine::DataFolder::SetCurrent((scratch.path / "file").string());
    Put(scratch.path / "file", "in the way");
    Restart();
    Engine::Log::ClearCaptured();
    manager->WritePreferences();
    EXPECT_EQ(LogLines(), 1) << Engine::Log::Captured();
    EXPECT_NE(Engine::Log::Captured().find("cannot create the folder"), std::string::npos) << Engine::Log::Captured();
}

TEST_F(DataManagerTest, ACloudDocumentThatWinsBecomesTheSaveDataAndTheFileUnchanged) {
    manager->SetNickname(std::string("Local"));
    manager->WriteSaveData();
    const std::string before = Get(SavePath());

    // a text the game cannot take in changes nothing
    for (const char *bad : {"[1,2]", "{\"Nickname\":", ""}) {
        // An array, a cut-off object and empty text: none is a whole JSON object, so memory and
        // file must both stay.
        SCOPED_TRACE(bad);
        EXPECT_FALSE(manager->ApplyCloudDocument(bad));
        EXPECT_EQ(manager->Nickname(), std::string("Local"));
        EXPECT_EQ(Get(SavePath()), before);
    }

    // The extra spaces and Coins before Nickname differ from what WriteSaveData produces, so a
    // document parsed and written again would not match.
    const std::string cloud = std::string("{ \"Coins\": 250, \"Nickname\":\"Racer\",") + R"("CarUnlocks":[")" +
                              ExampleCar + R"("],"TimeSaved":"03/15/2024 08:00:00"})";
    ASSERT_TRUE(manager->ApplyCloudDocument(cloud));
    EXPECT_EQ(Get(SavePath()), cloud) << "the cloud text itself, spacing and member order kept";
    EXPECT_EQ(manager->Nickname(), std::string("Racer"));
    EXPECT_EQ(manager->Coins(), 250);
    EXPECT_EQ(Texts(manager->UserData()), std::vector<std::string>{ExampleCar});
    // The cloud's own time, later than the stopped clock's 03/14/2024 17:05:09: taking the
    // document in does not stamp it anew.
    EXPECT_EQ(manager->UserData().timeSaved, "03/15/2024 08:00:00");
}
