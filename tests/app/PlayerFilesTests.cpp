/*
 * Runs whole headless sessions over a player's folder and checks what the game makes of the files
 * it finds and what it leaves behind. A test prepares the folder, builds a session on the settings
 * from In, plays, calls Quit and only then reads the save as JSON. The files have to be in place
 * before the session is built, because its start is what is being tested. Coins tie the steps
 * together: the user's row in the standings, id 0, gives the figure the save must hold.
 */
#include "app/HeadlessSession.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/services/GamesService.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "support/NamedPipe.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

using Zindar::App::HeadlessSession;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as empty text, which the JSON parser rejects with an
// exception, so a missing save still fails the test.
std::string Read(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Players, duration and seed are fixed, so two sessions on the same folder differ only in the
// files they find there.
Zindar::Content::MatchSettings In(const fs::path &folder) {
    Zindar::Content::MatchSettings options;
    options.dataFolder = folder.string();
    options.cloudFolder = (folder / "cloud").string(); // its own, not a neighbour's
    options.players = 3;
    options.duration = 5.0f;
    options.seed = 4;
    return options;
}

} // namespace

// A game that finds its save damaged still reaches the menu and plays: the
// damaged file is kept aside, never written over, and a fresh save begins.
TEST(PlayerFiles, ADamagedSaveIsKeptAsideAndTheGameStillReachesTheMenuAndPlays) {
    Engine::Log::SetQuiet(true);
    // The damage ranges from plain text and an object without its closing brace to 2,097,152 open
    // brackets, a depth that would exhaust the stack of a parser that recurses for each one.
    const std::string damaged[] = {"not json", R"({"Nickname":"Racer","Coins":25)", "\xFF\xFE\x00garbage",
                                   std::string(2 * 1024 * 1024, '[')};
    for (const std::string &bytes : damaged) {
        Zindar::Testing::ScratchFolder scratch;
        std::ofstream(scratch.path / "savedata.sav", std::ios::binary) << bytes;
        HeadlessSession session(In(scratch.path));
        Quorv::Zindar::Managers::GameManager &manager = *session.Game().Manager();
        // Twenty bytes are enough to tell the cases apart in a failure message without printing
        // two megabytes.
        const std::string shown = bytes.substr(0, 20);
        EXPECT_EQ(manager.CurrentState(), Quorv::Zindar::Managers::GameManager::State::MainMenu) << shown;
        EXPECT_EQ(Read(scratch.path / "savedata.sav.bad"), bytes) << shown << ": what the player had is kept";
        HeadlessSession::MatchResult result;
        ASSERT_TRUE(session.PlayMatch(result)) << shown;
        // Stays at -1 if the standings have no row for the user, so a missing row is not mistaken
        // for a match that paid nothing.
        int earned = -1;
        for (const HeadlessSession::Row &row : result.standings)
            if (row.id == 0) earned = row.coinsEarned;
        ASSERT_TRUE(session.Quit()) << shown;
        const auto save = nlohmann::json::parse(Read(scratch.path / "savedata.sav"));
        EXPECT_EQ(save["Nickname"], HeadlessSession::kDefaultNickname) << shown;
        // The save must hold this match's coins alone: the 25 in the cut-off object must not be
        // added to them.
        EXPECT_EQ(save["Coins"], earned) << shown << ": the match's coins were saved";
    }
}

// Coins a session earns are the next session's: the save carries them.
TEST(PlayerFiles, CoinsEarnedInOneSessionAreThereInTheNext) {
    Engine::Log::SetQuiet(true);
    Zindar::Testing::ScratchFolder scratch;
    int earned = 0;
    {
        // The block ends this session before the next one opens the same folder, so the coins can
        // be carried over by the files.
        HeadlessSession session(In(scratch.path));
        HeadlessSession::MatchResult result;
        for (int match = 0; match < 2; ++match) {
            ASSERT_TRUE(session.PlayMatch(result));
            for (const HeadlessSession::Row &row : result.standings)
                if (row.id == 0) earned += row.coinsEarned;
        }
        ASSERT_TRUE(session.Quit());
    }
    // With nothing earned, the comparison below would hold even if no coins had been saved.
    ASSERT_GT(earned, 0) << "the seed's matches pay the user something";
    HeadlessSession again(In(scratch.path));
    EXPECT_EQ(Quorv::Zindar::Managers::DataManager::Instance()->Coins(), earned);
}

// Named pipes in place of the save, the preferences and the cloud copy do
// not hold the game up: it reaches the menu at once, keeps each pipe aside
// and saves the match's coins to a plain file.
TEST(PlayerFiles, NamedPipesInPlaceOfThePlayersFilesDoNotHoldTheGameUp) {
    using Zindar::Testing::NamedPipe;
    Engine::Log::SetQuiet(true);
    Zindar::Testing::ScratchFolder scratch;
    const fs::path account = scratch.path / "cloud" / Engine::GamesService::DefaultAccount();
    // A pipe can only be made in a folder that exists, and the session that might create this one
    // has not started yet.
    fs::create_directories(account);
    const fs::path pipes[] = {scratch.path / "savedata.sav", scratch.path / "preferences.sav",
                              account / "savedata.sav"};
    ASSERT_TRUE(NamedPipe::Make({pipes[0], pipes[1], pipes[2]}));
    std::unique_ptr<HeadlessSession> session;
    // Opening a pipe to read waits until someone opens it to write, so a plain open would hang
    // here. The session is kept outside the lambda because the checks below still use it.
    EXPECT_TRUE(NamedPipe::EndsInTime({pipes[0], pipes[1], pipes[2]}, [&] {
        session = std::make_unique<HeadlessSession>(In(scratch.path));
        // The 120 frames give work that begins after the constructor a chance to touch the pipes
        // within the time limit too.
        for (int frame = 0; frame < 120; ++frame) session->World().Tick(Engine::World::kHeadlessFrameTime);
    })) << "the start waited on a pipe";
    EXPECT_EQ(session->Game().Manager()->CurrentState(), Quorv::Zindar::Managers::GameManager::State::MainMenu);
    // What lies aside must itself still be a pipe, which shows that it was renamed and not read
    // into a new file.
    for (const fs::path &pipe : pipes) EXPECT_TRUE(NamedPipe::IsPipe(pipe.string() + ".bad")) << pipe;
    HeadlessSession::MatchResult result;
    ASSERT_TRUE(session->PlayMatch(result));
    ASSERT_TRUE(session->Quit());
    const auto save = nlohmann::json::parse(Read(scratch.path / "savedata.sav"));
    EXPECT_TRUE(save["Coins"].is_number()) << save.dump();
    EXPECT_FALSE(NamedPipe::IsPipe(scratch.path / "preferences.sav"));
}
