/*
 * Checks that the arena's navigation mesh is built once and then served from memory or from a
 * file, without changing how a match plays. The fixture points the cache at a scratch folder and
 * empties its memory; the tests then play matches and compare the build count, the files left
 * behind and the standings. Dropping the memory in the middle of a test is what forces the next
 * match onto the copy on disk.
 */
#include "app/HeadlessRunner.h"
#include "app/HeadlessSession.h"
#include "engine/core/Log.h"
#include "engine/files/CacheFolder.h"
#include "engine/navigation/NavMeshCache.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using Zindar::App::HeadlessSession;

namespace {

namespace fs = std::filesystem;

// The arena's mesh comes through the cache in a scratch folder, from memory
// and from disk as each test makes it.
class ArenaNavigationCache : public ::testing::Test {
protected:
    // Both steps are needed for a cold start: the new folder holds no file, and forgetting drops a
    // mesh that another test may have left in the process.
    void SetUp() override {
        Engine::Log::SetQuiet(true);
        Engine::CacheFolder::SetCurrent(_folder.string());
        Engine::NavMeshCache::ForgetForTesting();
    }
    void TearDown() override {
        Engine::CacheFolder::SetCurrent("");
        Engine::NavMeshCache::ForgetForTesting();
    }

    static Zindar::Content::MatchSettings Short() {
        Zindar::Content::MatchSettings options;
        // The seed is fixed so that the standings of separate runs can be compared.
        options.seed = 9;
        options.players = 4;
        options.duration = 4.0f;
        return options;
    }

    // Each row's nickname, kills, deaths and damage, in the order of the table.
    static std::string Standings(const HeadlessSession::MatchResult &result) {
        std::ostringstream text;
        for (const HeadlessSession::Row &row : result.standings)
            text << row.nickname << ' ' << row.kills << ' ' << row.deaths << ' ' << row.damageDealt << ' ' << row.car
                 << '\n';
        return text.str();
    }

    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        // The iterator throws if the folder does not exist, so call this after a match has filled
        // the cache.
        for (const fs::directory_entry &entry : fs::directory_iterator(_folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    int Builds() const { return Engine::NavMeshCache::BuildsForTesting(); }

    Zindar::Testing::ScratchFolder _scratch;
    // Built from _scratch, so it must stay declared after it.
    fs::path _folder = _scratch.path / "cache";
};

TEST_F(ArenaNavigationCache, TheArenaIsBuiltOnceAndPlaysTheSameFromEveryCache) {
    // Builds are compared with this starting count, so earlier tests in the same process do not
    // matter.
    const int before = Builds();
    std::string cold;
    {
        HeadlessSession session(Short());
        HeadlessSession::MatchResult first, retry;
        ASSERT_TRUE(session.PlayMatch(first));
        ASSERT_TRUE(session.PlayMatch(retry)); // loads the arena again
        cold = Standings(first);
    }
    EXPECT_EQ(Builds(), before + 1) << "a retry reuses the mesh of its process";
    ASSERT_EQ(Files().size(), 1u) << "and the mesh is kept on disk";

    auto play = [](std::string &standings) {
        HeadlessSession session(Short());
        HeadlessSession::MatchResult result;
        ASSERT_TRUE(session.PlayMatch(result));
        standings = Standings(result);
    };
    std::string fromMemory, fromDisk;
    play(fromMemory);
    // With the memory empty and the build count unchanged below, the second match can only have
    // read the file.
    Engine::NavMeshCache::ForgetForTesting();
    play(fromDisk);
    EXPECT_EQ(Builds(), before + 1) << "another game of the process and a new start build nothing";
    EXPECT_EQ(fromMemory, cold);
    EXPECT_EQ(fromDisk, cold);
}

TEST_F(ArenaNavigationCache, ATournamentBuildsTheMeshOnceBeforeItsWorkers) {
    Zindar::Content::MatchSettings options = Short();
    options.tournament = 4;
    options.jobs = 2;
    options.duration = 2.0f;
    const int before = Builds();
    std::ostringstream out, err;
    ASSERT_EQ(Zindar::App::HeadlessRunner::Run(options, out, err), 0) << err.str();
    EXPECT_EQ(Builds(), before + 1) << "built in the parent, so every worker is forked with it";
    EXPECT_EQ(Files().size(), 1u) << "one file, no temporary left beside it";
}

} // namespace
