/*
 * Drives the data manager against a local save file and a cloud copy, then checks both files, the
 * save data in memory and the busy rings. A typical test puts its files in place, loads the local
 * one, signs in, asks for a read or a save and steps frames until the service has answered. The
 * local file has to be loaded before the read, because a local win uploads what is in memory.
 * Documents are compared as whole text, so the builders here must write the fields in the order
 * and spacing the data manager uses.
 */
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/files/LocalClock.h"
#include "engine/services/SavedGameStatus.h"
#include "services/CloudSaveLink.h"
#include "services/PlayService.h"
#include "ui/OnlineTestContext.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace Quorv::Zindar;
using Engine::SavedGameStatus;
using Zindar::Testing::OnlineTest;

namespace {

// A null timeSaved leaves the key out, while an empty string writes the key with an empty value;
// the cases below need both. Each document owns the same single car, so the car lists never
// influence which copy wins.
std::string Document(const char *nickname, int coins, const char *timeSaved) {
    std::string text = std::string(R"({"Nickname":")") + nickname + R"(","Coins":)" + std::to_string(coins) +
                       R"(,"CarUnlocks":["3f1c0a52-6d0e-4f51-9a57-1b7e2c41a004"])";
    if (timeSaved) text += std::string(R"(,"TimeSaved":")") + timeSaved + "\"";
    return text + "}";
}

// A signed-in player whose save was read at start-up, then a cloud read.
struct CloudRead : OnlineTest {
    std::vector<bool> loaded; // what onCloudLoaded heard

    // An empty optional leaves that file unwritten. The callback is set after signing in, so
    // loaded holds only answers that arrive from then on.
    void Start(const std::optional<std::string> &local, const std::optional<std::string> &cloudCopy) {
        if (local) Put(LocalSave(), *local);
        if (cloudCopy) Put(CloudSave(), *cloudCopy);
        data->TryReadLocalSaveData();
        SignInNow();
        data->onCloudLoaded = [this](bool ok) { loaded.push_back(ok); };
    }
    // Reads and runs until the read and anything it uploads have answered.
    void Read() {
        data->ReadFromCloud();
        // The wait grows with kCloudAttempts, so a read that fails on every try has given up
        // before the checks run.
        Frames(12 * kFrames * Managers::PlayService::kCloudAttempts);
    }
    std::string CloudDescription() const {
        const std::string meta = Text(cloud / "alex" / "savedata.sav.meta.json");
        const nlohmann::json record = nlohmann::json::parse(meta, nullptr, false);
        return record.is_object() && record.contains("description") ? record["description"].get<std::string>()
                                                                    : "<none>";
    }
};

enum class Winner { Local, Cloud };

struct MergeCase {
    const char *meaning;
    std::optional<std::string> local; // none: a first start on this machine
    std::optional<std::string> cloud; // none: no cloud copy yet
    Winner winner;
};

// GoogleTest finds this overload by argument lookup and prints the meaning in place of the raw
// bytes of the case.
void PrintTo(const MergeCase &c, std::ostream *out) { *out << c.meaning; }

struct CloudMerge : CloudRead, ::testing::WithParamInterface<MergeCase> {};

} // namespace

TEST_P(CloudMerge, TheNewerCopyWinsAndBothEndUpTheSame) {
    const MergeCase &c = GetParam();
    Start(c.local, c.cloud);
    // Both snapshots are taken before the read. With no local file the second one holds whatever
    // Text gives for a missing file, so the later comparison also shows that a local win creates
    // none.
    const std::string localBefore = data->GetSaveDataAsJson();
    const std::string localFileBefore = Text(LocalSave());
    Read();

    EXPECT_EQ(loaded, std::vector<bool>{true});
    EXPECT_EQ(BusyIndicators(), 0);
    if (c.winner == Winner::Local) {
        EXPECT_EQ(Text(CloudSave()), localBefore) << "the local copy goes up as it stands in memory";
        // The description carries the time of the clock, not the document's TimeSaved: local
        // copies dated 2023 and 2024 both go up under this one time.
        EXPECT_EQ(CloudDescription(), std::string("Last save: ") + kLocalTime);
        EXPECT_EQ(data->GetSaveDataAsJson(), localBefore) << "nothing of the cloud copy is read in";
        EXPECT_EQ(Text(LocalSave()), localFileBefore) << "the local file is not rewritten";
    } else {
        EXPECT_EQ(Text(LocalSave()), *c.cloud) << "the local file holds exactly the cloud text";
        EXPECT_EQ(Text(CloudSave()), *c.cloud) << "nothing goes up";
        EXPECT_EQ(data->Nickname(), std::string("Cloud"));
        EXPECT_EQ(data->Coins(), 99);
        ASSERT_EQ(data->UserData().carUnlocks->size(), 1u);
        EXPECT_EQ(data->UserData().carUnlocks->front().ToString(), "3f1c0a52-6d0e-4f51-9a57-1b7e2c41a004");
    }
}

// Times have to be compared as dates, not as text: "12/31/2023 23:59:59" sorts after "01/01/2024
// 00:00:00" as a string, yet the 2024 copy wins. One second is enough to decide, and a tie goes to
// the local copy. A missing, empty or unreadable time counts as never saved and loses to any dated
// copy; when neither side has a time, the local one wins as in any other tie.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloudMerge,
    ::testing::Values(
        MergeCase{"no cloud copy yet", Document("Local", 10, "03/10/2024 09:00:00"), std::nullopt, Winner::Local},
        MergeCase{"no copy anywhere", std::nullopt, std::nullopt, Winner::Local},
        MergeCase{"equal to the second: the tie is local's", Document("Local", 10, "03/10/2024 09:00:00"),
                  Document("Cloud", 99, "03/10/2024 09:00:00"), Winner::Local},
        MergeCase{"local newer", Document("Local", 10, "03/10/2024 09:00:01"),
                  Document("Cloud", 99, "03/10/2024 09:00:00"), Winner::Local},
        MergeCase{"cloud newer", Document("Local", 10, "03/10/2024 09:00:00"),
                  Document("Cloud", 99, "03/10/2024 09:00:01"), Winner::Cloud},
        MergeCase{"cloud newer by a year, earlier in the year", Document("Local", 10, "12/31/2023 23:59:59"),
                  Document("Cloud", 99, "01/01/2024 00:00:00"), Winner::Cloud},
        MergeCase{"cloud never saved loses to a dated local", Document("Local", 10, "03/10/2024 09:00:00"),
                  Document("Cloud", 99, nullptr), Winner::Local},
        MergeCase{"both never saved: the tie is local's", std::nullopt, Document("Cloud", 99, nullptr), Winner::Local},
        MergeCase{"an empty local time is never saved", Document("Local", 10, ""),
                  Document("Cloud", 99, "03/10/2024 09:00:00"), Winner::Cloud},
        MergeCase{"an unreadable cloud time is never saved", Document("Local", 10, "03/10/2024 09:00:00"),
                  Document("Cloud", 99, "yesterday"), Winner::Local},
        MergeCase{"a cloud copy that is no JSON object is replaced", Document("Local", 10, "03/10/2024 09:00:00"),
                  std::string("{\"Nickname\":"), Winner::Local}),
    [](const ::testing::TestParamInfo<MergeCase> &info) { return "Case" + std::to_string(info.index); });

// Taking the cloud copy keeps its own time at first. The next save writes the cloud's nickname and
// coins under the current time, to the local file and to the cloud alike.
TEST_F(CloudRead, ACloudCopyThatWinsIsStampedAfreshByTheNextSave) {
    Start(Document("Local", 10, "03/10/2024 09:00:00"), Document("Cloud", 99, "03/11/2024 09:00:00"));
    Read();
    ASSERT_EQ(data->Coins(), 99);
    data->WriteSaveData();
    Frames(6 * kFrames);
    EXPECT_EQ(data->UserData().timeSaved, kLocalTime);
    EXPECT_EQ(Text(LocalSave()), Document("Cloud", 99, kLocalTime));
    EXPECT_EQ(Text(CloudSave()), Document("Cloud", 99, kLocalTime)) << "every save goes up while signed in";
    EXPECT_EQ(BusyIndicators(), 0);
}

// The cloud copy is a day newer and would win if it could be read, so coins still at 10 show that
// nothing of it got in. Both kinds of failure must give one false answer and leave no ring behind.
TEST_F(CloudRead, AFailedReadEndsTheReadAndLeavesBothCopies) {
    struct Case {
        const char *meaning;
        bool openFails;
    };
    const Case cases[] = {{"the bytes cannot be read", false}, {"the saved game never opens", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        const std::string local = Document("Local", 10, "03/10/2024 09:00:00");
        const std::string cloudCopy = Document("Cloud", 99, "03/11/2024 09:00:00");
        Put(LocalSave(), local);
        Put(CloudSave(), cloudCopy);
        data->TryReadLocalSaveData();
        // Only the first pass signs in; the files and the save data in memory are set again for
        // each pass.
        if (!Managers::PlayService::IsAuthenticated()) SignInNow();
        loaded.clear();
        data->onCloudLoaded = [this](bool ok) { loaded.push_back(ok); };
        if (c.openFails)
            services->Games().SetOpenStatus(SavedGameStatus::TimeoutError);
        else
            services->Games().SetReadStatus(SavedGameStatus::InternalError);
        data->ReadFromCloud();
        Frames(kFrames);
        EXPECT_EQ(BusyIndicators(), 1) << "the ring stays while the read goes on";
        // This asks for a second read while the first is still running. The newer one answers
        // alone, which is why a single false is expected.
        Read();
        // Both statuses go back to success, so that the failure set for one case does not reach
        // the next.
        services->Games().SetOpenStatus(SavedGameStatus::Success);
        services->Games().SetReadStatus(SavedGameStatus::Success);

        EXPECT_EQ(loaded, std::vector<bool>{false});
        EXPECT_EQ(BusyIndicators(), 0);
        EXPECT_EQ(data->Coins(), 10);
        EXPECT_EQ(Text(LocalSave()), local);
        EXPECT_EQ(Text(CloudSave()), cloudCopy);
    }
}

TEST_F(CloudRead, AnOpenThatFailsOnceIsTriedAgain) {
    Start(Document("Local", 10, "03/10/2024 09:00:00"), Document("Cloud", 99, "03/11/2024 09:00:00"));
    services->Games().SetOpenStatus(SavedGameStatus::TimeoutError);
    data->ReadFromCloud();
    Frames(kFrames);
    services->Games().SetOpenStatus(SavedGameStatus::Success);
    Read();
    EXPECT_EQ(loaded, std::vector<bool>{true});
    EXPECT_EQ(data->Coins(), 99);
}

// Three reads are asked for, two here and one inside Read, yet one answer and no ring are
// expected. A read that is replaced must give up its ring without reporting anything.
TEST_F(CloudRead, ANewerReadAnswersAloneAndTakesTheOlderRingAway) {
    Start(Document("Local", 10, "03/10/2024 09:00:00"), Document("Cloud", 99, "03/11/2024 09:00:00"));
    data->ReadFromCloud();
    Frame();
    data->ReadFromCloud();
    Read();
    EXPECT_EQ(loaded, std::vector<bool>{true});
    EXPECT_EQ(BusyIndicators(), 0);
}

// While signed out, a read shows no ring and gives no answer, and a save still stamps and writes
// the local file but goes no further.
TEST_F(CloudRead, SignedOutTheCloudIsNeverTouched) {
    Put(LocalSave(), Document("Local", 10, "03/10/2024 09:00:00"));
    data->TryReadLocalSaveData();
    data->onCloudLoaded = [this](bool ok) { loaded.push_back(ok); };
    data->ReadFromCloud();
    data->WriteSaveData();
    EXPECT_EQ(BusyIndicators(), 0);
    Frames(10 * kFrames);
    EXPECT_TRUE(loaded.empty()) << "a read while signed out never answers";
    EXPECT_EQ(Text(CloudSave()), "<missing>");
    EXPECT_EQ(Text(LocalSave()), Document("Local", 10, kLocalTime));

    // signed in and out again: saves stay local, and nothing waits to go up
    SignInNow();
    // Failing commits keep the save waiting in the cache, so the sign-out happens with an upload
    // still unfinished. The save made after it must find no cache and send nothing.
    services->Games().SetCommitStatus(SavedGameStatus::InternalError);
    data->WriteSaveData();
    EXPECT_TRUE(data->SaveCache().has_value());
    Managers::PlayService::SignOut();
    Frames(12 * kFrames * Managers::PlayService::kCloudAttempts);
    data->WriteSaveData();
    Frames(10 * kFrames);
    EXPECT_EQ(Text(CloudSave()), "<missing>");
    EXPECT_FALSE(data->SaveCache().has_value()) << "the cache is kept only while signed in";
}

// Stepping one frame at a time stops the loop on the very frame the ring goes, when the cloud file
// is still missing and the cache still holds the save. The frame limit ends the loop even if the
// ring never goes.
TEST_F(CloudRead, AnUploadsRingGoesWhenTheCommitIsAskedForNotWhenItEnds) {
    Start(Document("Local", 10, "03/10/2024 09:00:00"), std::nullopt);
    data->WriteSaveData();
    ASSERT_EQ(BusyIndicators(), 1);
    int frames = 0;
    while (BusyIndicators() == 1 && frames < 12 * kFrames) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(BusyIndicators(), 0) << "the open answered and the commit was asked for";
    EXPECT_EQ(Text(CloudSave()), "<missing>") << "the commit has not ended yet";
    EXPECT_TRUE(data->SaveCache().has_value());
    Frames(6 * kFrames);
    EXPECT_EQ(Text(CloudSave()), Document("Local", 10, kLocalTime));
    EXPECT_FALSE(data->SaveCache().has_value()) << "committed: nothing waits";
    EXPECT_EQ(BusyIndicators(), 0);
}

// Giving up takes the ring away but not the cache, so the unsent save stays known. The local file
// is written whatever the upload does, and a later save goes up once commits work again.
TEST_F(CloudRead, AnUploadWhoseCommitsFailGivesUpAndKeepsTheLocalFile) {
    Start(Document("Local", 10, "03/10/2024 09:00:00"), std::nullopt);
    services->Games().SetCommitStatus(SavedGameStatus::InternalError);
    data->WriteSaveData();
    EXPECT_EQ(BusyIndicators(), 1);
    Frames(12 * kFrames * Managers::PlayService::kCloudAttempts);
    EXPECT_EQ(BusyIndicators(), 0);
    EXPECT_EQ(Text(CloudSave()), "<missing>");
    EXPECT_EQ(Text(LocalSave()), Document("Local", 10, kLocalTime));
    EXPECT_TRUE(data->SaveCache().has_value()) << "what never reached the cloud still waits";

    services->Games().SetCommitStatus(SavedGameStatus::Success);
    data->WriteSaveData();
    Frames(6 * kFrames);
    EXPECT_EQ(Text(CloudSave()), Document("Local", 10, kLocalTime)) << "the next save goes up";
    EXPECT_FALSE(data->SaveCache().has_value()) << "committed: nothing waits";
}

TEST_F(CloudRead, AnAnswerAfterTheDataManagerIsGoneChangesNothing) {
    Start(Document("Local", 10, "03/10/2024 09:00:00"), Document("Cloud", 99, "03/11/2024 09:00:00"));
    const std::string local = Text(LocalSave());
    data->ReadFromCloud();
    // The manager is destroyed while its read is still under way. From here on data must not be
    // used, so the checks go through Instance, the file and the fixture's own loaded list.
    world.Destroy(data->GetGameObject());
    Frame();
    ASSERT_EQ(Managers::DataManager::Instance(), nullptr);
    Frames(6 * kFrames);
    EXPECT_EQ(Text(LocalSave()), local);
    EXPECT_TRUE(loaded.empty());
}

namespace {

constexpr const char *kCarA = "3f1c0a52-6d0e-4f51-9a57-1b7e2c41a001";
constexpr const char *kCarB = "3f1c0a52-6d0e-4f51-9a57-1b7e2c41a004";
constexpr const char *kCarC = "3f1c0a52-6d0e-4f51-9a57-1b7e2c41a002";

// The nickname is pasted in unescaped, so a caller can pass a JSON escape through to the parser.
// An empty car list gives [].
std::string Owning(const char *nickname, int coins, const std::vector<const char *> &cars, const char *timeSaved) {
    std::string text =
        std::string(R"({"Nickname":")") + nickname + R"(","Coins":)" + std::to_string(coins) + R"(,"CarUnlocks":[)";
    for (std::size_t i = 0; i < cars.size(); ++i) text += std::string(i ? ",\"" : "\"") + cars[i] + "\"";
    return text + R"(],"TimeSaved":")" + timeSaved + "\"}";
}

std::vector<std::string> CarTexts(const Managers::DataManager &data) {
    std::vector<std::string> texts;
    // The list itself must be set, since it is dereferenced without a check.
    for (const auto &car : *data.UserData().carUnlocks) texts.push_back(car.ToString());
    return texts;
}

} // namespace

// A cloud copy that lacks fields, has values out of range or is dated too far ahead is replaced by
// the local document. Between two whole copies the newer gives nickname, coins and time, and cars
// only the other one owns are appended: a newer cloud copy with car A against a local one with A
// and B ends as the cloud's 99 coins with A and B.
TEST_F(CloudRead, NoPurchaseIsLostAndADamagedCloudCopyIsReplaced) {
    constexpr const char *kOlder = "03/13/2024 10:00:00";
    constexpr const char *kNewer = "03/14/2024 09:00:00";
    struct Case {
        const char *meaning;
        std::string local;
        std::string cloud;
        std::string result; // the document the save data, the local file and the cloud copy all end with
        bool localFileRewritten;
    };
    const std::string local = Owning("Local", 5000, {kCarA, kCarB}, kOlder);
    const Case cases[] = {
        {"a newer cloud copy holding only its time", local, std::string(R"({"TimeSaved":")") + kNewer + "\"}", local,
         false},
        {"a newer cloud copy lacking a car the local one owns", local, Owning("Cloud", 99, {kCarA}, kNewer),
         Owning("Cloud", 99, {kCarA, kCarB}, kNewer), true},
        {"an older cloud copy owning a car the local one lacks", Owning("Local", 5000, {kCarA}, kNewer),
         Owning("Cloud", 99, {kCarA, kCarC}, kOlder), Owning("Local", 5000, {kCarA, kCarC}, kNewer), true},
        {"a cloud copy saved more than a day ahead of the clock", local,
         Owning("Cloud", 99, {kCarA, kCarB}, "03/15/2024 17:05:10"), local, false},
        {"a newer cloud copy whose nickname escapes half a surrogate pair", local,
         Owning("Ra\\ud800cer", 99, {kCarA, kCarB}, kNewer), local, false},
        {"a newer cloud copy with negative coins", local, Owning("Cloud", -2147483571, {kCarA, kCarB}, kNewer), local,
         false},
    };
    SignInNow();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        Put(LocalSave(), c.local);
        Put(CloudSave(), c.cloud);
        // Loading the local file again resets the save data in memory, which the case before may
        // have left holding cloud values.
        ASSERT_TRUE(data->TryReadLocalSaveData());
        loaded.clear();
        data->onCloudLoaded = [this](bool ok) { loaded.push_back(ok); };
        Read();

        EXPECT_EQ(loaded, std::vector<bool>{true});
        EXPECT_EQ(data->GetSaveDataAsJson(), c.result);
        EXPECT_EQ(Text(LocalSave()), c.localFileRewritten ? c.result : c.local);
        EXPECT_EQ(Text(CloudSave()), c.result) << "the cloud copy is what the local save holds";
        EXPECT_EQ(BusyIndicators(), 0);
    }
    // the case of the report: 5,000 coins and two cars survive a cloud copy of nothing but a time
    Put(LocalSave(), local);
    Put(CloudSave(), std::string(R"({"TimeSaved":")") + kNewer + "\"}");
    ASSERT_TRUE(data->TryReadLocalSaveData());
    Read();
    EXPECT_EQ(data->Coins(), 5000);
    EXPECT_EQ(CarTexts(*data), (std::vector<std::string>{kCarA, kCarB}));
}
