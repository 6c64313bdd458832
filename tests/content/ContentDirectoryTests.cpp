/*
 * Checks how the content folder is found: by an override if one is set, otherwise by searching
 * places relative to the executable. The override is shared by the whole process, so a test that
 * sets it must clear it again for the tests that follow.
 */
#include "content/ContentDirectory.h"
#include "engine/files/ExecutablePath.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using Zindar::Content::ContentDirectory;
namespace fs = std::filesystem;

namespace {

// Clears the override on every way out of the scope, including an exception.
struct OverrideReset {
    ~OverrideReset() { ContentDirectory::SetOverride(""); }
};

} // namespace

TEST(ContentDirectory, TheTestsFindTheCopyTheBuildPutBesideThem) {
    const std::string found = ContentDirectory::Find();
    ASSERT_FALSE(found.empty());
    EXPECT_TRUE(ContentDirectory::Holds(found));
    const fs::path exe = Engine::ExecutablePath::Directory();
    EXPECT_EQ(fs::path(found), exe.parent_path() / "content") << "build/<target>/../content";
}

TEST(ContentDirectory, AFolderHoldsTheContentOnlyWithEveryFileAMatchNeeds) {
    Zindar::Testing::ScratchFolder folder;
    // Writes "{}" into any file, even the text list of names, so these checks rest on which files
    // exist and not on what they say.
    auto touch = [&folder](const char *file) {
        fs::create_directories((folder.path / file).parent_path());
        std::ofstream(folder.path / file) << "{}";
    };
    EXPECT_FALSE(ContentDirectory::Holds(folder.path.string())) << "empty";
    EXPECT_FALSE(ContentDirectory::Holds("")) << "no folder at all";
    EXPECT_FALSE(ContentDirectory::Holds((folder.path / "missing").string()));
    touch("tuning/game_mode.json");
    touch("arenas/arena.json");
    EXPECT_FALSE(ContentDirectory::Holds(folder.path.string())) << "no bot names";
    touch("bot_names.txt");
    EXPECT_TRUE(ContentDirectory::Holds(folder.path.string()));
    // The same path comes back as a folder, so a check for mere existence would wrongly pass here.
    fs::remove(folder.path / "arenas/arena.json");
    fs::create_directories(folder.path / "arenas/arena.json");
    EXPECT_FALSE(ContentDirectory::Holds(folder.path.string())) << "a folder where a file belongs";
}

TEST(ContentDirectory, AnOverrideWinsWhetherOrNotItHoldsTheContentAndClearsWithEmpty) {
    OverrideReset reset;
    // Recorded before the override is set, as the result that clearing it must bring back.
    const std::string searched = ContentDirectory::Find();
    ContentDirectory::SetOverride("/nonexistent/zindar");
    EXPECT_EQ(ContentDirectory::Find(), "/nonexistent/zindar") << "the caller checks and reports it";
    ContentDirectory::SetOverride("");
    EXPECT_EQ(ContentDirectory::Find(), searched);
}

TEST(ContentDirectory, TheSearchLooksBesideTheProgramAndInTheInstallTree) {
    const std::vector<std::string> dirs = ContentDirectory::Candidates();
    const fs::path exe = Engine::ExecutablePath::Directory();
    ASSERT_FALSE(exe.empty());
    auto has = [&dirs](const fs::path &p) {
        for (const std::string &d : dirs)
            if (fs::path(d) == p) return true;
        return false;
    };
    EXPECT_TRUE(has(exe / "content"));
    EXPECT_TRUE(has(exe.parent_path() / "content"));
    // `has` compares paths as written, so the ".." must be folded first: /a/bin gives
    // /a/share/zindar/content.
    EXPECT_TRUE(has((exe / "../share/zindar/content").lexically_normal()));
}
