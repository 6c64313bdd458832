/*
 * Checks how the player's data folder is chosen from the environment and how a folder is made
 * ready or refused with a reason. The first part changes process-wide variables through a fixture
 * that records old values and restores them after the test. The second works on real folders
 * inside a scratch folder, as the reasons depend on what the file system answers.
 */
#include "app/DataDirectory.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using Zindar::App::DataDirectory;
namespace fs = std::filesystem;

namespace {

// Sets or clears environment variables for one test and puts them back afterwards.
class EnvironmentFixture : public ::testing::Test {
protected:
    // Can be called repeatedly for one name. Each call records the value it replaces, copied
    // before setenv can invalidate the pointer from getenv.
    void Set(const char *name, const char *value) {
        const char *old = std::getenv(name);
        _saved.push_back({name, old ? old : "", old != nullptr});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    void TearDown() override {
        // Goes backwards so that the oldest record is applied last. Four rows that each set two
        // variables leave eight records, and the first two hold the original values.
        for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
            if (it->had)
                setenv(it->name.c_str(), it->value.c_str(), 1);
            else
                unsetenv(it->name.c_str());
        }
    }

private:
    struct Saved {
        std::string name;
        std::string value;
        // Tells a variable that was empty from one that was not set.
        bool had;
    };
    std::vector<Saved> _saved;
};

} // namespace

using DataDirectoryDefault = EnvironmentFixture;

TEST_F(DataDirectoryDefault, FollowsXdgDataHomeElseTheHomeFolder) {
    const struct {
        const char *xdg;
        const char *home;
        const char *expected;
    } cases[] = {
        {"/srv/data", "/home/a", "/srv/data/zindar"},
        {nullptr, "/home/a", "/home/a/.local/share/zindar"},
        {"", "/home/a", "/home/a/.local/share/zindar"},              // empty counts as unset
        {"relative/data", "/home/a", "/home/a/.local/share/zindar"}, // a relative one is invalid
    };
    for (const auto &c : cases) {
        Set("XDG_DATA_HOME", c.xdg);
        Set("HOME", c.home);
        EXPECT_EQ(DataDirectory::Default(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(DataDirectory, PrepareMakesTheFolderOrSaysWhyItCannot) {
    Zindar::Testing::ScratchFolder scratch;
    const fs::path file = scratch.path / "a-file";
    std::ofstream(file) << "x";
    const struct {
        fs::path dir;
        bool ok;
        const char *reason;
    } cases[] = {
        {scratch.path / "new" / "nested" / "zindar", true, ""},
        {scratch.path, true, ""}, // already there
        {file, false, "it is a file, not a folder"},
        {file / "saves", false, "cannot create it: Not a directory"},
    };
    for (const auto &c : cases) {
        std::string reason;
        EXPECT_EQ(DataDirectory::Prepare(c.dir.string(), reason), c.ok) << c.dir;
        // A success must leave the reason empty, so this is checked for accepted rows too.
        EXPECT_EQ(reason, c.reason) << c.dir;
        if (c.ok) {
            EXPECT_TRUE(fs::is_directory(c.dir)) << c.dir;
        }
    }
    EXPECT_TRUE(fs::is_empty(scratch.path / "new" / "nested" / "zindar")) << "the write check cleans up";
}

TEST(DataDirectory, AFolderThatCannotBeWrittenIsRefused) {
    // Root can write despite the missing permission, and the refusals below would not happen.
    if (geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop root";
    Zindar::Testing::ScratchFolder scratch;
    const fs::path locked = scratch.path / "locked";
    fs::create_directories(locked);
    // Without write permission the folder can still be entered and listed, so the failure comes
    // from creating something in it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    std::string reason;
    EXPECT_FALSE(DataDirectory::Prepare(locked.string(), reason));
    EXPECT_EQ(reason, "cannot write in it: Permission denied");
    // The same lock gives another reason here, because the inner folder has to be created before
    // any write can be tried.
    EXPECT_FALSE(DataDirectory::Prepare((locked / "inner").string(), reason));
    EXPECT_EQ(reason, "cannot create it: Permission denied");
}
