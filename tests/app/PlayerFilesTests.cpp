/*
 * Checks that what a player earns survives on disk. Sessions are run on a scratch folder, quit so
 * that the save is written, and then the file is read directly or a second session is opened on
 * the same folder. Damaged saves are planted before the session starts, and must end up beside a
 * new save with their bytes unchanged.
 */
#include "app/HeadlessSession.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using Zindar::App::HeadlessSession;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps line ends and odd bytes as they are, so the result can be compared byte for
// byte. A file that cannot be opened reads as empty.
std::string Read(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

HeadlessSession::Options In(const fs::path &folder) {
    HeadlessSession::Options options;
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
    // Text that is no JSON, an object cut short, bytes that are not UTF-8, and two million open
    // brackets, whose nesting would exhaust the stack of a parser that recurses for each one.
    const std::string damaged[] = {"not json", R"({"Nickname":"Racer","Coins":25)", "\xFF\xFE\x00garbage",
                                   std::string(2 * 1024 * 1024, '[')};
    for (const std::string &bytes : damaged) {
        Zindar::Testing::ScratchFolder scratch;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the session looks for the file.
        std::ofstream(scratch.path / "savedata.sav", std::ios::binary) << bytes;
        HeadlessSession session(In(scratch.path));
        Quorv::Zindar::Managers::GameManager &manager = *session.Game().Manager();
        // Only the start goes into the messages, as one of the saves is two megabytes long.
        const std::string shown = bytes.substr(0, 20);
        EXPECT_EQ(manager.CurrentState(), Quorv::Zindar::Managers::GameManager::State::MainMenu) << shown;
        EXPECT_EQ(Read(scratch.path / "savedata.sav.bad"), bytes) << shown << ": what the player had is kept";
        HeadlessSession::MatchResult result;
        ASSERT_TRUE(session.PlayMatch(result)) << shown;
        // Coins are never compared with a missing row by chance: if the user had no row, -1 would
        // not match the saved amount.
        int earned = -1;
        for (const HeadlessSession::Row &row : result.standings)
            if (row.id == 0) earned = row.coinsEarned;
        // The save is read only after quitting, when the session has finished with its files.
        ASSERT_TRUE(session.Quit()) << shown;
        const auto save = nlohmann::json::parse(Read(scratch.path / "savedata.sav"));
        EXPECT_EQ(save["Nickname"], HeadlessSession::kDefaultNickname) << shown;
        // Holds only if the fresh save started from nothing: any coins carried over would come on
        // top of those earned in this one match.
        EXPECT_EQ(save["Coins"], earned) << shown << ": the match's coins were saved";
    }
}

// Coins a session earns are the next session's: the save carries them.
TEST(PlayerFiles, CoinsEarnedInOneSessionAreThereInTheNext) {
    Engine::Log::SetQuiet(true);
    Zindar::Testing::ScratchFolder scratch;
    int earned = 0;
    {
        // The inner scope ends this session before the next one opens the same folder, so the
        // coins can reach it only through the files.
        HeadlessSession session(In(scratch.path));
        HeadlessSession::MatchResult result;
        for (int match = 0; match < 2; ++match) {
            ASSERT_TRUE(session.PlayMatch(result));
            for (const HeadlessSession::Row &row : result.standings)
                if (row.id == 0) earned += row.coinsEarned;
        }
        ASSERT_TRUE(session.Quit());
    }
    // With nothing earned, a second session that lost the save would also show zero and the check
    // below would pass.
    ASSERT_GT(earned, 0) << "the seed's matches pay the user something";
    HeadlessSession again(In(scratch.path));
    EXPECT_EQ(Quorv::Zindar::Managers::DataManager::Instance()->Coins(), earned);
}
