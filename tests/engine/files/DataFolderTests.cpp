/*
 * Checks how the data folder is chosen and how a file name is joined to it. A folder set by hand
 * comes first, an empty one clears it, and then XDG_DATA_HOME decides.
 */
#include "engine/files/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using Engine::DataFolder;

TEST(DataFolder, TheCommandLineFolderWinsUntilClearedThenTheDefaultFollowsTheEnvironment) {
    const char *old = std::getenv("XDG_DATA_HOME");
    // Copied because the text getenv points to may change with the setenv calls below.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/srv/first", 1);

    DataFolder::SetCurrent("/tmp/given");
    EXPECT_EQ(DataFolder::Current(), "/tmp/given");
    DataFolder::SetCurrent("");
    EXPECT_EQ(DataFolder::Current(), "/srv/first/zindar");
    setenv("XDG_DATA_HOME", "/srv/second", 1);
    EXPECT_EQ(DataFolder::Current(), "/srv/second/zindar") << "the default is looked up on every call";

    // Tests the pointer and not the copy, since an unset variable and an empty one both give an
    // empty string.
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST(DataFolder, JoinsFolderAndFileByThePathRule) {
    // An empty folder must give the bare name; adding a slash would point to the file system's
    // root.
    const struct {
        const char *folder;
        const char *expected;
    } cases[] = {
        {"/home/a/.local/share/zindar", "/home/a/.local/share/zindar/savedata.sav"},
        {"/home/a/.local/share/zindar/", "/home/a/.local/share/zindar/savedata.sav"}, // no doubled slash
        {"relative", "relative/savedata.sav"},
        {"", "savedata.sav"},
    };
    for (const auto &c : cases) EXPECT_EQ(DataFolder::Join(c.folder, "savedata.sav"), c.expected) << c.folder;
}
