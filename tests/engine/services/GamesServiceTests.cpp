/*
 * Runs sign-in and saved games against a cloud that is a folder on disk, with a subfolder for each
 * account. Requests answer through callbacks during later Update calls, so the fixture's helpers
 * send one request, run the frames it takes and return the answer. A save is opened first, and the
 * metadata from that opening is what reads and commits need; a commit ends the opening. Several
 * services on one scratch folder stand for later runs or other players, and some tests look at the
 * files themselves.
 */
#include "engine/core/Log.h"
#include "engine/files/LocalClock.h"
#include "engine/files/WholeFile.h"
#include "engine/services/GamesService.h"
#include "support/NamedPipe.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// The helpers run exactly this many updates per request, so a service built without Make has to be
// given the same number.
constexpr int kFrames = 3;

std::vector<std::uint8_t> Bytes(const std::string &text) { return {text.begin(), text.end()}; }

// A games service on a scratch cloud folder, answering after kFrames frames.
struct GamesFixture : ::testing::Test {
    // Declared before the path that is built from it, and removed after it.
    Zindar::Testing::ScratchFolder scratch;
    std::string cloud = (scratch.path / "cloud").string();

    // Sets the service up but signs nobody in, so each test chooses how and whether to do that.
    std::unique_ptr<GamesService> Make(const std::string &account) {
        auto games = std::make_unique<GamesService>(cloud, account);
        games->Initialize({.requestServerAuthCode = true, .enableSavedGames = true});
        games->Activate();
        games->SetAnswerFrames(kFrames);
        games->SetProfilePictureFrames(kFrames);
        return games;
    }

    static void Run(GamesService &games, int frames) {
        for (int i = 0; i < frames; ++i) games.Update();
    }

    static bool SignIn(GamesService &games, bool silently = false) {
        // The callback writes to this local by reference, so the frames have to run before the
        // method returns. With no answer it stays empty and counts as a failed sign-in.
        std::optional<bool> result;
        auto done = [&](bool ok) { result = ok; };
        silently ? games.AuthenticateSilently(done) : games.Authenticate(done);
        Run(games, kFrames);
        return result.value_or(false);
    }

    static std::pair<SavedGameStatus, SavedGameMetadata> Open(GamesService &games,
                                                              const std::string &name = "savedata.sav") {
        // Starts as an error, so an answer that never comes is not taken for a success.
        std::pair<SavedGameStatus, SavedGameMetadata> answer{SavedGameStatus::TimeoutError, {}};
        games.OpenWithAutomaticConflictResolution(name, GamesService::DataSource::ReadCacheOrNetwork,
                                                  GamesService::ConflictResolutionStrategy::UseMostRecentlySaved,
                                                  [&](SavedGameStatus status, const SavedGameMetadata &metadata) {
                                                      answer = {status, metadata};
                                                  });
        Run(games, kFrames);
        return answer;
    }

    static std::pair<SavedGameStatus, std::string> Read(GamesService &games, const SavedGameMetadata &game) {
        // The placeholder text tells a read that was never answered from a save that is truly
        // empty.
        std::pair<SavedGameStatus, std::string> answer{SavedGameStatus::TimeoutError, "unanswered"};
        games.ReadBinaryData(game, [&](SavedGameStatus status, const std::vector<std::uint8_t> &data) {
            answer = {status, std::string(data.begin(), data.end())};
        });
        Run(games, kFrames);
        return answer;
    }

    static std::pair<SavedGameStatus, SavedGameMetadata> Commit(GamesService &games, const SavedGameMetadata &game,
                                                                const std::string &text,
                                                                const std::string &description = "saved") {
        std::pair<SavedGameStatus, SavedGameMetadata> answer{SavedGameStatus::TimeoutError, {}};
        // The metadata has to come from an Open that no commit has used up; otherwise the answer
        // is BadInputError.
        games.CommitUpdate(game, {description}, Bytes(text),
                           [&](SavedGameStatus status, const SavedGameMetadata &metadata) {
                               answer = {status, metadata};
                           });
        Run(games, kFrames);
        return answer;
    }

    std::string FileText(const std::filesystem::path &path) {
        std::string text, reason;
        // On a failure the reason is reported, and the text goes back as it stands, so the
        // caller's comparison still runs.
        EXPECT_TRUE(WholeFile::Read(path.string(), text, reason)) << reason;
        return text;
    }

    // The clock set for a test is shared by the whole process and would outlast it, so it is put
    // back after each test, even a failed one.
    void TearDown() override { LocalClock::SetNowForTesting({}); }
};

} // namespace

TEST_F(GamesFixture, SignInAnswersAfterItsFramesAndThePictureFollowsLater) {
    auto games = Make("alex");
    std::optional<bool> result;
    games->Authenticate([&](bool ok) { result = ok; });
    // One frame short of the answer.
    Run(*games, kFrames - 1);
    EXPECT_FALSE(result.has_value()) << "answered before the round trip";
    EXPECT_FALSE(games->IsAuthenticated());
    Run(*games, 1);
    ASSERT_EQ(result, true);
    EXPECT_TRUE(games->IsAuthenticated());
    EXPECT_EQ(games->UserName(), "alex");
    EXPECT_FALSE(games->UserId().empty());

    EXPECT_EQ(games->UserImage(), nullptr) << "the picture loads after the sign-in";
    // The picture's wait starts with the sign-in's answer, so it needs a full round of frames of
    // its own.
    Run(*games, kFrames);
    ASSERT_NE(games->UserImage(), nullptr);
    EXPECT_EQ(games->UserImage()->Width(), games->UserImage()->Height());

    games->SignOut();
    EXPECT_FALSE(games->IsAuthenticated());
    EXPECT_EQ(games->UserImage(), nullptr);
    EXPECT_TRUE(games->UserName().empty());
}

TEST_F(GamesFixture, SignInFailsWhenSwitchedOffOrNotSetUp) {
    auto failing = Make("alex");
    failing->SetSignInFails(true);
    EXPECT_FALSE(SignIn(*failing));
    EXPECT_FALSE(failing->IsAuthenticated());

    // Built without Make so that Initialize and Activate are left out. The frame count is still
    // set, so a sign-in that wrongly went through would be answered within the frames the helper
    // runs.
    GamesService unconfigured(cloud, "alex");
    unconfigured.SetAnswerFrames(kFrames);
    EXPECT_FALSE(SignIn(unconfigured)) << "Initialize and Activate come first";
}

TEST_F(GamesFixture, SilentSignInSucceedsOnlyForAnAccountStillSignedInHere) {
    // Each service here is a temporary that lasts until its own check is done. What carries over
    // from one to the next is therefore what the sign-in left in the cloud folder.
    EXPECT_FALSE(SignIn(*Make("alex"), true)) << "a new account needs the interactive sign-in";
    EXPECT_TRUE(SignIn(*Make("alex")));
    // a later run on the same folder
    auto nextRun = Make("alex");
    EXPECT_TRUE(SignIn(*nextRun, true));
    nextRun->SignOut();
    EXPECT_FALSE(SignIn(*Make("alex"), true)) << "signing out ends the silent sign-ins";
}

TEST_F(GamesFixture, ACommittedSaveReadsBackFromTheAccountFolderWithItsDescription) {
    // A fixed time makes the saved modification time predictable; month, hour and minute have
    // mixed widths, so 3 and 5 must come out as 03 and 05.
    LocalClock::SetNowForTesting([] { return LocalClock::DateTime{2024, 3, 14, 17, 5, 9}; });
    auto games = Make("alex");
    ASSERT_TRUE(SignIn(*games));

    auto [openStatus, opened] = Open(*games);
    ASSERT_EQ(openStatus, SavedGameStatus::Success);
    EXPECT_TRUE(opened.IsOpen());
    // Success with no text, not an error: a new player has no save yet.
    EXPECT_EQ(Read(*games, opened), std::make_pair(SavedGameStatus::Success, std::string()))
        << "no copy yet reads as empty";

    const std::string save = R"({"Nickname":"Racer","Coins":250})";
    auto [commitStatus, committed] = Commit(*games, opened, save, "Last save: 03/14/2024 17:05:09");
    ASSERT_EQ(commitStatus, SavedGameStatus::Success);
    EXPECT_EQ(committed.description, "Last save: 03/14/2024 17:05:09");
    EXPECT_FALSE(committed.IsOpen()) << "a commit closes the game";

    // The account's name is the folder's name.
    const auto folder = scratch.path / "cloud" / "alex";
    EXPECT_EQ(FileText(folder / "savedata.sav"), save);
    const auto metadata = nlohmann::json::parse(FileText(folder / "savedata.sav.meta.json"));
    EXPECT_EQ(metadata["description"], "Last save: 03/14/2024 17:05:09");
    EXPECT_EQ(metadata["modified"], "2024-03-14 17:05:09");
    // Looks for leftovers whose name holds ".savedata"; the save itself has no dot in front and
    // does not match.
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".savedata"), std::string::npos)
            << "a temporary file was left: " << entry.path();

    // Opened again because the commit closed the first opening; what comes back now was read from
    // the files written above.
    auto [reopenStatus, reopened] = Open(*games);
    ASSERT_EQ(reopenStatus, SavedGameStatus::Success);
    EXPECT_EQ(reopened.description, "Last save: 03/14/2024 17:05:09");
    EXPECT_EQ(reopened.lastModified, "2024-03-14 17:05:09");
    EXPECT_EQ(Read(*games, reopened), std::make_pair(SavedGameStatus::Success, save));
}

TEST_F(GamesFixture, EachFailureSwitchAnswersItsStatus) {
    const SavedGameStatus statuses[] = {SavedGameStatus::TimeoutError, SavedGameStatus::InternalError,
                                        SavedGameStatus::AuthenticationError, SavedGameStatus::BadInputError};
    auto games = Make("alex");
    ASSERT_TRUE(SignIn(*games));
    for (SavedGameStatus status : statuses) {
        SCOPED_TRACE(static_cast<int>(status));
        games->SetOpenStatus(status);
        EXPECT_EQ(Open(*games).first, status);
        // Each switch goes back to Success before the next request, so just one stage fails at a
        // time.
        games->SetOpenStatus(SavedGameStatus::Success);

        // The same opening serves the failing read and then the commit, so a failed read must not
        // close it.
        const SavedGameMetadata opened = Open(*games).second;
        games->SetReadStatus(status);
        EXPECT_EQ(Read(*games, opened).first, status);
        games->SetReadStatus(SavedGameStatus::Success);

        games->SetCommitStatus(status);
        EXPECT_EQ(Commit(*games, opened, "{}").first, status);
        games->SetCommitStatus(SavedGameStatus::Success);
        // No commit in this loop succeeds, so the save must be absent after every round.
        EXPECT_FALSE(WholeFile::Exists((scratch.path / "cloud" / "alex" / "savedata.sav").string()))
            << "a failed commit wrote the save";
    }
}

TEST_F(GamesFixture, MisusedRequestsAnswerTheirStatus) {
    auto games = Make("alex");
    EXPECT_EQ(Open(*games).first, SavedGameStatus::AuthenticationError) << "nobody signed in";
    ASSERT_TRUE(SignIn(*games));

    // The first two would leave the account's folder or go below it. The next two are names the
    // service uses itself, for the account's record and for a save's description, and a save there
    // would overwrite them. The empty name stands for no file.
    for (const char *name : {"../escape.sav", "a/b.sav", "account.json", "savedata.sav.meta.json", ""})
        EXPECT_EQ(Open(*games, name).first, SavedGameStatus::BadInputError) << name;

    SavedGameMetadata neverOpened;
    neverOpened.filename = "savedata.sav";
    // The file name is a valid one, but this number was not handed out by an Open, and that is
    // what gets the request refused.
    neverOpened.openId = 999;
    EXPECT_EQ(Read(*games, neverOpened).first, SavedGameStatus::BadInputError);

    const SavedGameMetadata opened = Open(*games).second;
    ASSERT_EQ(Commit(*games, opened, "{}").first, SavedGameStatus::Success);
    EXPECT_EQ(Commit(*games, opened, "{}").first, SavedGameStatus::BadInputError) << "committed twice";

    // Still open when the account signs out, so the later read is turned down for the missing
    // sign-in and not for its metadata.
    const SavedGameMetadata openedBeforeSignOut = Open(*games).second;
    games->SignOut();
    EXPECT_EQ(Read(*games, openedBeforeSignOut).first, SavedGameStatus::AuthenticationError);

    // Sign-in works without saved games; it is the first Open that reports they were not enabled.
    GamesService withoutSavedGames(cloud, "alex");
    withoutSavedGames.Initialize({.requestServerAuthCode = true, .enableSavedGames = false});
    withoutSavedGames.Activate();
    withoutSavedGames.SetAnswerFrames(kFrames);
    ASSERT_TRUE(SignIn(withoutSavedGames));
    EXPECT_EQ(Open(withoutSavedGames).first, SavedGameStatus::InternalError);
}

TEST_F(GamesFixture, TwoAccountsDoNotSeeEachOthersSaves) {
    auto alex = Make("alex");
    ASSERT_TRUE(SignIn(*alex));
    // Open is the argument, so it runs to its answer before Commit sends anything.
    ASSERT_EQ(Commit(*alex, Open(*alex).second, R"({"Nickname":"Alex"})").first, SavedGameStatus::Success);

    auto sam = Make("sam");
    ASSERT_TRUE(SignIn(*sam));
    // Sam's folder has no save yet, so this must read as empty and not as alex's text.
    EXPECT_EQ(Read(*sam, Open(*sam).second).second, "") << "sam sees alex's save";
    ASSERT_EQ(Commit(*sam, Open(*sam).second, R"({"Nickname":"Sam"})").first, SavedGameStatus::Success);

    EXPECT_EQ(Read(*alex, Open(*alex).second).second, R"({"Nickname":"Alex"})");
    EXPECT_NE(alex->UserId(), sam->UserId());

    // switching the account of a running service signs the old one out
    const SavedGameMetadata alexsGame = Open(*alex).second;
    ASSERT_TRUE(alex->SetAccount("sam"));
    EXPECT_FALSE(alex->IsAuthenticated());
    ASSERT_TRUE(SignIn(*alex));
    EXPECT_EQ(Read(*alex, alexsGame).first, SavedGameStatus::BadInputError) << "a game opened by the old account";
    // The service that began as alex now reads from sam's folder.
    EXPECT_EQ(Read(*alex, Open(*alex).second).second, R"({"Nickname":"Sam"})");
}

TEST_F(GamesFixture, AccountNamesThatWouldLeaveTheCloudFolderAreRefused) {
    // The length given with the second-last but one name keeps its zero byte; without it the
    // string would end after "nul". The last has 65 letters and is refused for its length alone.
    const std::string refused[] = {"",
                                   ".",
                                   "..",
                                   "../other",
                                   "a/b",
                                   "a\\b",
                                   "x..y",
                                   std::string("tab\tname"),
                                   std::string("nul\0name", 8),
                                   std::string(65, 'a')};
    for (const std::string &name : refused) EXPECT_FALSE(GamesService::IsValidAccountName(name)) << name;
    // Spaces, a leading dot, a single dot inside and letters beyond ASCII are allowed; two dots in
    // a row, as in "x..y" above, are not.
    for (const char *name : {"alex", "Sam Smith", ".hidden", "élodie", "a.b"})
        EXPECT_TRUE(GamesService::IsValidAccountName(name)) << name;

    auto games = Make("alex");
    // A refused name leaves the current account in place, while at construction there is none to
    // keep.
    EXPECT_FALSE(games->SetAccount("../../etc"));
    EXPECT_EQ(games->Account(), "alex");
    GamesService defaulted(cloud, "../../etc");
    EXPECT_EQ(defaulted.Account(), GamesService::DefaultAccount()) << "a refused name at start falls back";
    EXPECT_TRUE(GamesService::IsValidAccountName(GamesService::DefaultAccount()));
}

// Named pipes where the cloud's files belong never hold the game up: the
// saved game reads as not there yet and is kept aside as "<name>.bad" with a
// line naming it, and the next commit puts a plain copy in its place.
TEST_F(GamesFixture, NamedPipesInTheCloudFolderAreNotWaitedOnAndTheSaveIsKeptAside) {
    using Zindar::Testing::NamedPipe;
    auto games = Make("alex");
    ASSERT_TRUE(SignIn(*games));
    const auto folder = scratch.path / "cloud" / "alex";
    const auto save = folder / "savedata.sav";
    const auto description = folder / "savedata.sav.meta.json";
    const auto record = folder / "account.json";
    // The sign-in may have left this record behind, and a pipe cannot be created under a name that
    // is taken.
    std::filesystem::remove(record);
    ASSERT_TRUE(NamedPipe::Make({save, description, record}));
    Log::SetCapture(true);
    Log::SetQuiet(true);
    Log::ClearCaptured();
    // Both results start with values the checks below reject, so a body that never ran to its end
    // cannot pass.
    bool silently = true;
    std::pair<SavedGameStatus, std::string> read{SavedGameStatus::TimeoutError, "unanswered"};
    EXPECT_TRUE(NamedPipe::EndsInTime({save, description, record}, [&] {
        // A new service has to look for the account's record on disk, while the one made earlier
        // is already signed in and goes on to the save.
        silently = SignIn(*Make("alex"), true);
        read = Read(*games, Open(*games).second);
    })) << "a read waited on a pipe";
    const std::string lines = Log::Captured();
    Log::SetCapture(false);
    Log::SetQuiet(false);
    Log::ClearCaptured();
    EXPECT_FALSE(silently) << "an account record that is a pipe is no record";
    EXPECT_EQ(read, std::make_pair(SavedGameStatus::Success, std::string())) << lines;
    EXPECT_TRUE(NamedPipe::IsPipe(save.string() + ".bad")) << lines;
    // The closing quote matters: it matches the save's own path and not the longer one ending in
    // ".bad", which is looked for next.
    EXPECT_NE(lines.find("'" + save.string() + "'"), std::string::npos) << lines;
    EXPECT_NE(lines.find("'" + save.string() + ".bad'"), std::string::npos) << lines;

    const std::string text = R"({"Nickname":"Racer"})";
    // Opened anew for the commit, which must put an ordinary file where the pipe was.
    ASSERT_EQ(Commit(*games, Open(*games).second, text).first, SavedGameStatus::Success);
    EXPECT_EQ(FileText(save), text);
    EXPECT_EQ(Read(*games, Open(*games).second), std::make_pair(SavedGameStatus::Success, text));
}

TEST(GamesServiceFolders, TheDefaultCloudFolderSitsBesideTheDataFolder) {
    EXPECT_EQ(GamesService::DefaultCloudFolder("/home/a/.local/share/zindar"), "/home/a/.local/share/zindar-cloud");
    // A slash at the end is dropped before the suffix is added, so both spellings give the same
    // folder beside the data and not one inside it. An empty path stays empty instead of turning
    // into "-cloud".
    EXPECT_EQ(GamesService::DefaultCloudFolder("/home/a/.local/share/zindar/"), "/home/a/.local/share/zindar-cloud");
    EXPECT_EQ(GamesService::DefaultCloudFolder(""), "");
}
