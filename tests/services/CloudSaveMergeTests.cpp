/*
 * Checks how a local save and a cloud copy are reconciled, first as a plain decision and then
 * through the play service. The table tests hand Decide the two texts, the local time, a read
 * status and the current time, and look at the outcome and the texts it wants written. The fixture
 * tests get status and text from LoadCloudSave, pass them to Decide and upload what it returns,
 * then inspect the cloud folder. The device date pattern and the log capture are global, so a test
 * that changes them puts them back before it ends.
 */
#include "engine/core/Log.h"
#include "engine/files/LocalClock.h"
#include "services/CloudSaveMerge.h"
#include "services/PlayService.h"
#include "services/ServicesTestContext.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

using namespace Quorv::Zindar::Managers;
using Outcome = CloudSaveMerge::Outcome;
using Engine::SavedGameStatus;
using Zindar::Testing::ServicesTestContext;

namespace {

// The TimeSaved in here and kLocalTime below must stay equal, because Decide is given the time as
// a separate argument and the fixture tests pass these two together.
const std::string kLocal = R"({"Nickname":"Local","Coins":10,"CarUnlocks":[],"TimeSaved":"03/14/2024 17:05:09"})";
const std::string kLocalTime = "03/14/2024 17:05:09";
// the local clock: the time of the local save, and a later one no cloud copy here is a day ahead of
const Engine::LocalClock::DateTime kNow{2024, 3, 14, 17, 5, 9};
// Measured from kNow, a cloud copy dated 04/01/2024 would be more than two weeks in the future and
// count as damaged. Against this date it is an ordinary newer copy.
const Engine::LocalClock::DateTime kLater{2024, 6, 1, 0, 0, 0};

// All the fields are present and no cars are listed, so the copy counts as whole and there is
// never a car to merge.
std::string CloudSavedAt(const std::string &time) {
    return R"({"Nickname":"Cloud","Coins":99,"CarUnlocks":[],"TimeSaved":")" + time + R"("})";
}

} // namespace

// The local text is the same in every case and only the time argument varies. With an empty local
// time a cloud copy from 2020 wins although the text says 2024, so the decision rests on the
// argument and not on the text.
TEST(CloudSaveMerge, TheNewerCopyWinsAndTiesGoToTheLocalOne) {
    struct Case {
        const char *meaning;
        std::string localTime;
        int status;
        std::string cloud;
        Outcome outcome;
    };
    // Status 1 means the read worked, and empty text then means there is no cloud copy yet. With a
    // negative status the text is ignored, so even a copy dated 2030 gives ReadFailed. 04/01/2024
    // has to be read month first: as 1 April it is newer than 14 March, as 4 January it would be
    // older. A cloud copy with no usable time is repaired even when the local save has no time
    // either.
    const Case cases[] = {
        {"no cloud copy yet", kLocalTime, 1, "", Outcome::UploadLocal},
        {"cloud a day older", kLocalTime, 1, CloudSavedAt("03/13/2024 17:05:09"), Outcome::KeepLocal},
        {"equal to the second", kLocalTime, 1, CloudSavedAt("03/14/2024 17:05:09"), Outcome::KeepLocal},
        {"cloud a second newer", kLocalTime, 1, CloudSavedAt("03/14/2024 17:05:10"), Outcome::TakeCloud},
        {"cloud newer, another month order", kLocalTime, 1, CloudSavedAt("04/01/2024 08:00:00"), Outcome::TakeCloud},
        {"cloud newer, written in ISO form", kLocalTime, 1, CloudSavedAt("2024-03-15T10:00:00"), Outcome::TakeCloud},
        {"cloud without a time, local dated", kLocalTime, 1, R"({"Nickname":"Cloud"})", Outcome::RepairCloud},
        {"cloud without a time, local never saved", "01/01/0001 00:00:00", 1, R"({"Nickname":"Cloud"})",
         Outcome::RepairCloud},
        {"local time empty, cloud dated", "", 1, CloudSavedAt("01/02/2020 00:00:00"), Outcome::TakeCloud},
        {"local time unreadable, cloud dated", "soon", 1, CloudSavedAt("01/02/2020 00:00:00"), Outcome::TakeCloud},
        {"cloud time unreadable", kLocalTime, 1, CloudSavedAt("yesterday"), Outcome::RepairCloud},
        {"cloud time is a number", "", 1, R"({"TimeSaved":20240314})", Outcome::RepairCloud},
        {"cloud copy not JSON", kLocalTime, 1, "{\"Nickname\":", Outcome::RepairCloud},
        {"cloud copy a JSON array", kLocalTime, 1, "[1,2]", Outcome::RepairCloud},
        {"time-out", kLocalTime, -1, CloudSavedAt("01/01/2030 00:00:00"), Outcome::ReadFailed},
        {"internal error", kLocalTime, -2, "", Outcome::ReadFailed},
        {"authentication error", kLocalTime, -3, "", Outcome::ReadFailed},
        {"bad input", kLocalTime, -4, "", Outcome::ReadFailed},
    };
    // Fixes the date pattern, so that the results do not depend on the settings of the machine
    // running the test.
    Engine::LocalClock::SetDevicePatternForTesting(Engine::LocalClock::Invariant());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        const auto decision = CloudSaveMerge::Decide(kLocal, c.localTime, c.status, c.cloud, kLater);
        EXPECT_EQ(decision.outcome, c.outcome) << CloudSaveMerge::ToString(decision.outcome);
        EXPECT_EQ(decision.statusText, PlayService::ToString(c.status));
        // Loaded means the read itself worked; a missing or damaged cloud copy still counts as
        // loaded.
        EXPECT_EQ(decision.CloudLoaded(), c.outcome != Outcome::ReadFailed);
        if (decision.outcome == Outcome::TakeCloud) {
            EXPECT_EQ(decision.localText, c.cloud) << "the cloud text goes to the local file unchanged";
            EXPECT_FALSE(decision.Uploads());
        } else if (decision.CloudLoaded()) {
            // This covers KeepLocal too: an older or equally old cloud copy is overwritten, not
            // just passed over.
            EXPECT_EQ(decision.upload, kLocal) << "the local document goes up unchanged";
            EXPECT_TRUE(decision.Uploads());
        } else {
            EXPECT_FALSE(decision.Uploads());
        }
    }
    Engine::LocalClock::SetDevicePatternForTesting(std::nullopt);
}

namespace {

constexpr const char *kCarA = "3f1c0a52-6d0e-4f51-9a57-1b7e2c41a001";
constexpr const char *kCarB = "3f1c0a52-6d0e-4f51-9a57-1b7e2c41a004";
constexpr const char *kCarC = "3f1c0a52-6d0e-4f51-9a57-1b7e2c41a002";
// Both times lie before kNow, so neither copy is rejected for being in the future.
constexpr const char *kOlder = "03/13/2024 10:00:00";
constexpr const char *kNewer = "03/14/2024 09:00:00";

// A save document as the game writes it; a nickname of none is written null.
std::string Doc(const char *nickname, const std::string &coins, const std::vector<const char *> &cars,
                const char *time) {
    std::string text = std::string(R"({"Nickname":)") + (nickname ? "\"" + std::string(nickname) + "\"" : "null") +
                       R"(,"Coins":)" + coins + R"(,"CarUnlocks":[)";
    for (std::size_t i = 0; i < cars.size(); ++i) text += (i ? ",\"" : "\"") + std::string(cars[i]) + "\"";
    return text + R"(],"TimeSaved":")" + time + "\"}";
}

} // namespace

// Decides with real car lists and with fields that are missing or out of range. Damage is judged
// before age: a damaged copy loses even when it is newer, and nothing is taken from it, not even a
// car the local save lacks.
TEST(CloudSaveMerge, APurchaseIsNeverLostAndADamagedCloudCopyNeverWins) {
    struct Case {
        const char *meaning;
        std::string local;
        std::string localTime;
        std::string cloud;
        Outcome outcome;
        std::string result; // the document both copies hold afterwards
        const char *says;   // in the log line of a damaged copy
    };
    const std::string local = Doc("Local", "5000", {kCarA, kCarB}, kOlder);
    // A merge keeps the winner's car order and appends what only the other side owns, without
    // repeats: cloud C, A and local A, B give C, A, B, while local A and cloud A, C, C give A, C.
    // The same cars in another order need no merge. A nickname written as null is valid, a missing
    // one is damage. The future limit is exactly one day past kNow: 03/15/2024 17:05:09 is
    // accepted and 17:05:10 is not. A local time beyond it loses to the cloud's, but the local
    // cars are still kept.
    const Case cases[] = {
        // a damaged cloud copy: the local one stays whole and goes up over it
        {"a newer cloud copy holding only its time", local, kOlder, std::string(R"({"TimeSaved":")") + kNewer + "\"}",
         Outcome::RepairCloud, local, "\"Nickname\", \"Coins\", \"CarUnlocks\""},
        {"a newer cloud copy without coins, owning another car", local, kOlder,
         R"({"Nickname":"Cloud","CarUnlocks":[")" + std::string(kCarC) + R"("],"TimeSaved":")" + kNewer + "\"}",
         Outcome::RepairCloud, local, "\"Coins\""},
        {"a newer cloud copy without cars", local, kOlder,
         R"({"Nickname":"Cloud","Coins":99,"TimeSaved":")" + std::string(kNewer) + "\"}", Outcome::RepairCloud, local,
         "\"CarUnlocks\""},
        {"a newer cloud copy without a nickname", local, kOlder,
         R"({"Coins":99,"CarUnlocks":[],"TimeSaved":")" + std::string(kNewer) + "\"}", Outcome::RepairCloud, local,
         "\"Nickname\""},
        {"a newer cloud copy with negative coins", local, kOlder, Doc("Cloud", "-1", {kCarA, kCarB}, kNewer),
         Outcome::RepairCloud, local, "\"Coins\" is -1"},
        {"a newer cloud copy with coins above the maximum", local, kOlder,
         Doc("Cloud", "1000000000", {kCarA, kCarB}, kNewer), Outcome::RepairCloud, local, "\"Coins\" is 1000000000"},
        {"a newer cloud copy with coins beyond 32 bits", local, kOlder,
         Doc("Cloud", "2147483748", {kCarA, kCarB}, kNewer), Outcome::RepairCloud, local, "\"Coins\""},
        {"a newer cloud copy whose nickname escapes half a surrogate pair", local, kOlder,
         Doc("Ra\\ud800cer", "99", {kCarA, kCarB}, kNewer), Outcome::RepairCloud, local, "\"Nickname\""},
        {"a newer cloud copy listing something that is no car", local, kOlder,
         Doc("Cloud", "99", {kCarA, "zzz"}, kNewer), Outcome::RepairCloud, local, "\"CarUnlocks\""},
        {"a cloud time more than a day ahead of the clock", local, kOlder,
         Doc("Cloud", "99", {kCarA, kCarB}, "03/15/2024 17:05:10"), Outcome::RepairCloud, local, "in the future"},
        // whole copies: the newer one's nickname and coins, the cars of both
        {"a newer cloud copy lacking a car the local one owns", local, kOlder, Doc("Cloud", "99", {kCarA}, kNewer),
         Outcome::Merge, Doc("Cloud", "99", {kCarA, kCarB}, kNewer), ""},
        {"an older cloud copy owning a car the local one lacks", Doc("Local", "5000", {kCarA}, kNewer), kNewer,
         Doc("Cloud", "99", {kCarA, kCarC}, kOlder), Outcome::Merge, Doc("Local", "5000", {kCarA, kCarC}, kNewer), ""},
        {"each owning a car the other lacks, the cloud newer", local, kOlder,
         Doc("Cloud", "99", {kCarC, kCarA}, kNewer), Outcome::Merge, Doc("Cloud", "99", {kCarC, kCarA, kCarB}, kNewer),
         ""},
        {"equal times, the cloud owning one car more", Doc("Local", "5000", {kCarA}, kOlder), kOlder,
         Doc("Cloud", "99", {kCarA, kCarC, kCarC}, kOlder), Outcome::Merge,
         Doc("Local", "5000", {kCarA, kCarC}, kOlder), ""},
        {"a newer cloud copy owning the same cars in another order", local, kOlder,
         Doc("Cloud", "99", {kCarB, kCarA}, kNewer), Outcome::TakeCloud, Doc("Cloud", "99", {kCarB, kCarA}, kNewer),
         ""},
        {"a newer cloud copy without a nickname chosen", local, kOlder, Doc(nullptr, "99", {kCarA, kCarB}, kNewer),
         Outcome::TakeCloud, Doc(nullptr, "99", {kCarA, kCarB}, kNewer), ""},
        {"a cloud time exactly a day ahead of the clock", local, kOlder,
         Doc("Cloud", "99", {kCarA, kCarB}, "03/15/2024 17:05:09"), Outcome::TakeCloud,
         Doc("Cloud", "99", {kCarA, kCarB}, "03/15/2024 17:05:09"), ""},
        {"a local time more than a day ahead counts as never saved",
         Doc("Local", "5000", {kCarA, kCarB}, "03/20/2024 10:00:00"), "03/20/2024 10:00:00",
         Doc("Cloud", "99", {kCarA}, kOlder), Outcome::Merge, Doc("Cloud", "99", {kCarA, kCarB}, kOlder), ""},
        {"an older whole cloud copy", local, kOlder, Doc("Cloud", "99", {kCarB}, "03/12/2024 10:00:00"),
         Outcome::KeepLocal, local, ""},
    };
    Engine::LocalClock::SetDevicePatternForTesting(Engine::LocalClock::Invariant());
    Engine::Log::SetCapture(true);
    Engine::Log::SetQuiet(true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        // Without this, a line logged for an earlier case could satisfy the search for the current
        // one.
        Engine::Log::ClearCaptured();
        const auto decision = CloudSaveMerge::Decide(c.local, c.localTime, 1, c.cloud, kNow);
        EXPECT_EQ(decision.outcome, c.outcome) << CloudSaveMerge::ToString(decision.outcome);
        EXPECT_TRUE(decision.CloudLoaded());
        // Merge is the one outcome that sets both texts, and they must be equal or the two copies
        // would differ after the sync. The default branch serves the outcomes that leave the local
        // save alone.
        switch (decision.outcome) {
        case Outcome::TakeCloud:
            EXPECT_EQ(decision.localText, c.cloud) << "the cloud text itself becomes the local file";
            EXPECT_FALSE(decision.Uploads());
            break;
        case Outcome::Merge:
            EXPECT_EQ(decision.localText, c.result);
            EXPECT_EQ(decision.upload, c.result) << "the cloud gets what the local save now holds";
            EXPECT_TRUE(decision.Uploads());
            break;
        default:
            EXPECT_EQ(decision.upload, c.local) << "the local document goes up unchanged";
            EXPECT_TRUE(decision.localText.empty()) << "the local save is left as it is";
            EXPECT_TRUE(decision.Uploads());
            break;
        }
        // An empty text marks a case with a whole cloud copy, for which the log is not checked.
        if (*c.says) {
            const std::string &log = Engine::Log::Captured();
            EXPECT_NE(log.find(c.says), std::string::npos) << log;
            EXPECT_NE(log.find("the local save"), std::string::npos) << log;
        }
    }
    Engine::Log::SetCapture(false);
    Engine::Log::SetQuiet(false);
    Engine::Log::ClearCaptured();
    Engine::LocalClock::SetDevicePatternForTesting(std::nullopt);
}

namespace {

// A signed-in player with a cloud folder, reading and merging as the data
// manager does at sign-in.
struct CloudMergeFixture : ServicesTestContext {
    void SetUp() override {
        ServicesTestContext::SetUp();
        PlayService::Init();
        bool signedIn = false;
        // The callback writes to a local variable, so the answer has to arrive within the frames
        // run here.
        PlayService::SignIn([&] { signedIn = true; }, {});
        Run(kFrames);
        ASSERT_TRUE(signedIn);
    }

    // Gives the status and text, or nothing if no answer came within the given frames. The
    // callback refers to a local variable, so frames must cover the whole request; tests that look
    // at a request halfway call the service directly.
    std::optional<std::pair<int, std::string>> Load(int frames) {
        std::optional<std::pair<int, std::string>> answer;
        PlayService::LoadCloudSave([&](int status, const std::string &text) { answer = {status, text}; });
        Run(frames);
        return answer;
    }

    // One upload is an open followed by a commit, so a first try that succeeds needs 2 * kFrames.
    std::optional<int> Upload(const std::string &json, int frames) {
        std::optional<int> answer;
        PlayService::UploadCloudSave(json, nullptr, [&](int status) { answer = status; });
        Run(frames);
        return answer;
    }

    std::string Description(const std::string &account = "alex") {
        const auto metadata = nlohmann::json::parse(Text(cloud / account / "savedata.sav.meta.json"), nullptr, false);
        return metadata.is_object() ? metadata.value("description", "") : "<no metadata>";
    }
};

} // namespace

// Takes each outcome to its end in the cloud folder. The file under sam, dated 2030, would win if
// it were read, so UploadLocal in that case shows that only the signed-in account's copy is looked
// at.
TEST_F(CloudMergeFixture, EachCaseEndsWithTheRightCopyInTheCloudFolder) {
    struct Case {
        const char *meaning;
        std::optional<std::string> alexCloud; // none: no file
        std::optional<std::string> samCloud;
        Outcome outcome;
    };
    const Case cases[] = {
        {"first sign-in, nothing in the cloud", std::nullopt, std::nullopt, Outcome::UploadLocal},
        {"another account's save is not read", std::nullopt, CloudSavedAt("01/01/2030 00:00:00"), Outcome::UploadLocal},
        {"older cloud copy", CloudSavedAt("03/13/2024 17:05:09"), std::nullopt, Outcome::KeepLocal},
        {"equal times", CloudSavedAt(kLocalTime), std::nullopt, Outcome::KeepLocal},
        {"newer cloud copy", CloudSavedAt("03/15/2024 09:00:00"), std::nullopt, Outcome::TakeCloud},
        {"damaged cloud copy", std::string("\x01garbage"), std::nullopt, Outcome::RepairCloud},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        // Each case starts from just the files it names; remove_all does not fail when there is
        // nothing to remove.
        std::filesystem::remove_all(cloud / "alex" / "savedata.sav");
        std::filesystem::remove_all(cloud / "alex" / "savedata.sav.meta.json");
        std::filesystem::remove_all(cloud / "sam");
        if (c.alexCloud) PutCloudCopy(*c.alexCloud, "alex");
        if (c.samCloud) PutCloudCopy(*c.samCloud, "sam");

        const auto read = Load(2 * kFrames);
        ASSERT_TRUE(read.has_value()) << "open and read take two round trips";
        EXPECT_EQ(read->first, 1);
        EXPECT_EQ(read->second, c.alexCloud.value_or(""));

        // The copy from 03/15/2024 09:00:00 is just under 16 hours ahead of kNow, inside the
        // one-day limit, so it is taken and not repaired.
        const auto decision = CloudSaveMerge::Decide(kLocal, kLocalTime, read->first, read->second, kNow);
        EXPECT_EQ(decision.outcome, c.outcome) << CloudSaveMerge::ToString(decision.outcome);
        if (decision.Uploads()) {
            EXPECT_EQ(Upload(decision.upload, 2 * kFrames), 1);
        }

        // Only TakeCloud leaves the cloud file as it was. In the other cases here the local
        // document replaces it, whether the copy was missing, older, equal or damaged.
        const std::string expected = decision.outcome == Outcome::TakeCloud ? *c.alexCloud : kLocal;
        EXPECT_EQ(Text(SaveFile("alex")), expected);
        if (decision.Uploads()) {
            EXPECT_EQ(Description(), "Last save: 03/14/2024 17:05:09");
        }
        if (c.samCloud) {
            EXPECT_EQ(Text(SaveFile("sam")), *c.samCloud) << "another account's save was touched";
        }
    }
}

TEST_F(CloudMergeFixture, EachFailingStatusEndsTheReadAndLeavesTheCloudCopy) {
    const SavedGameStatus statuses[] = {SavedGameStatus::TimeoutError, SavedGameStatus::InternalError,
                                        SavedGameStatus::AuthenticationError, SavedGameStatus::BadInputError};
    // One copy serves all four statuses, because none of the failing requests may change it.
    PutCloudCopy(CloudSavedAt("03/15/2024 09:00:00"));
    for (SavedGameStatus status : statuses) {
        const int value = static_cast<int>(status);
        SCOPED_TRACE(PlayService::ToString(value));

        // the open fails every time: given up after the last attempt
        services->Games().SetOpenStatus(status);
        std::optional<std::pair<int, std::string>> read;
        PlayService::LoadCloudSave([&](int s, const std::string &text) { read = {s, text}; });
        // Each failed open takes kFrames and the next try follows at once, so the answer is due
        // exactly at kCloudAttempts * kFrames. Stopping one frame short catches a service that
        // gives up too early.
        Run(PlayService::kCloudAttempts * kFrames - 1);
        EXPECT_FALSE(read.has_value()) << "gave up before the last attempt";
        Run(1);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->first, value);
        services->Games().SetOpenStatus(SavedGameStatus::Success);

        // the bytes cannot be read: no second try
        services->Games().SetReadStatus(status);
        const auto failedRead = Load(2 * kFrames);
        ASSERT_TRUE(failedRead.has_value());
        EXPECT_EQ(failedRead->first, value);
        services->Games().SetReadStatus(SavedGameStatus::Success);

        for (const auto &answer : {*read, *failedRead}) {
            const auto decision = CloudSaveMerge::Decide(kLocal, kLocalTime, answer.first, answer.second, kNow);
            EXPECT_EQ(decision.outcome, Outcome::ReadFailed);
            EXPECT_FALSE(decision.CloudLoaded());
            EXPECT_EQ(decision.statusText, PlayService::ToString(value));
        }

        // a commit that always fails gives up and writes nothing
        services->Games().SetCommitStatus(status);
        // Every try opens again before it commits, which makes two round trips for each of the
        // kCloudAttempts tries.
        EXPECT_EQ(Upload(kLocal, PlayService::kCloudAttempts * 2 * kFrames), value);
        services->Games().SetCommitStatus(SavedGameStatus::Success);
        EXPECT_EQ(Text(SaveFile()), CloudSavedAt("03/15/2024 09:00:00"));
    }
}

TEST_F(CloudMergeFixture, AFailedOpenOrCommitIsTriedAgain) {
    PutCloudCopy(CloudSavedAt("03/15/2024 09:00:00"));

    // two opens fail, the third gets through
    services->Games().SetOpenStatus(SavedGameStatus::TimeoutError);
    std::optional<std::pair<int, std::string>> read;
    PlayService::LoadCloudSave([&](int status, const std::string &text) { read = {status, text}; });
    Run(kFrames); // the first failed and the second is on its way
    services->Games().SetOpenStatus(SavedGameStatus::Success);
    // With the kFrames already run this makes four round trips: two failed opens, the open that
    // succeeds and the read of the bytes.
    Run(3 * kFrames);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->first, 1);
    EXPECT_EQ(read->second, CloudSavedAt("03/15/2024 09:00:00"));

    // the first commit fails; the upload opens and commits again
    services->Games().SetCommitStatus(SavedGameStatus::InternalError);
    std::optional<int> uploaded;
    PlayService::UploadCloudSave(kLocal, nullptr, [&](int status) { uploaded = status; });
    Run(2 * kFrames);
    // The first try has used its open and its failed commit by now, so the change comes in time
    // for the second commit. The retry again needs two round trips.
    services->Games().SetCommitStatus(SavedGameStatus::Success);
    Run(2 * kFrames);
    EXPECT_EQ(uploaded, 1);
    EXPECT_EQ(Text(SaveFile()), kLocal);
    EXPECT_EQ(Description(), "Last save: 03/14/2024 17:05:09");
}

// Unlike the data manager, which stays silent when signed out, the service does answer, and Decide
// turns that status into ReadFailed, so nothing is uploaded.
TEST_F(CloudMergeFixture, SignedOutTheCloudAnswersAnAuthenticationError) {
    PlayService::SignOut();
    const auto read = Load(PlayService::kCloudAttempts * kFrames);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->first, static_cast<int>(SavedGameStatus::AuthenticationError));
    EXPECT_EQ(CloudSaveMerge::Decide(kLocal, kLocalTime, read->first, read->second, kNow).outcome, Outcome::ReadFailed);
}
