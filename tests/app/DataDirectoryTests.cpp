/*
 * Checks how the data directory is chosen, prepared and claimed, first through direct calls and
 * then by running the real game. The direct tests move from the default path, through creating and
 * probing a folder, to locking it and sweeping out leftovers. They work on scratch folders, and
 * the environment is restored after the test that changes it. The last test starts separate
 * processes on one folder, since a lock has to hold between programs as well as between objects in
 * one. It depends on its order: the first game must be seen to hold the lock before others start,
 * and must be dead before the folder is claimed again.
 */
#include "app/DataDirectory.h"
#include "engine/files/FolderLock.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using Zindar::App::DataDirectory;
namespace fs = std::filesystem;

namespace {

// Sets or clears environment variables for one test and puts them back afterwards.
class EnvironmentFixture : public ::testing::Test {
protected:
    // A null `value` clears the variable. The old state is recorded on each call, even for a name
    // already changed, so one test may set the same name repeatedly.
    void Set(const char *name, const char *value) {
        const char *old = std::getenv(name);
        // The old text is copied into a string before the environment changes, because `setenv`
        // may invalidate the pointer from `getenv`. The flag keeps a variable that was unset apart
        // from one that was empty.
        _saved.push_back({name, old ? old : "", old != nullptr});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    void TearDown() override {
        // Newest first, so that the oldest record of a name is applied last. After four calls on
        // one name the first record holds the value from before the test; going forwards would
        // leave the third row's value behind.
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
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before a case uses it.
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
        // Fresh for each row, so the empty text expected on success can't be hidden or spoiled by
        // an earlier failure.
        std::string reason;
        EXPECT_EQ(DataDirectory::Prepare(c.dir.string(), reason), c.ok) << c.dir;
        EXPECT_EQ(reason, c.reason) << c.dir;
        if (c.ok) {
            EXPECT_TRUE(fs::is_directory(c.dir)) << c.dir;
        }
    }
    EXPECT_TRUE(fs::is_empty(scratch.path / "new" / "nested" / "zindar")) << "the write check cleans up";
}

TEST(DataDirectory, AFolderThatCannotBeWrittenIsRefused) {
    if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    Zindar::Testing::ScratchFolder scratch;
    const fs::path locked = scratch.path / "locked";
    fs::create_directories(locked);
    // This replaces the whole mode: the owner can list and enter the folder but create nothing in
    // it. The folder itself exists, so `Prepare` gets as far as the write check; `inner` does not,
    // so it already fails at creation. That is why the two reasons differ.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    std::string reason;
    EXPECT_FALSE(DataDirectory::Prepare(locked.string(), reason));
    EXPECT_EQ(reason, "cannot write in it: Permission denied");
    EXPECT_FALSE(DataDirectory::Prepare((locked / "inner").string(), reason));
    EXPECT_EQ(reason, "cannot create it: Permission denied");
}

// A claim clears only what a cut-short save of the game's documents leaves,
// and only while it holds the folder; a folder held elsewhere is refused
// with the whole message and left as it is.
TEST(DataDirectory, AClaimHoldsTheFolderAndClearsOnlyLeftoversOfSaves) {
    Zindar::Testing::ScratchFolder scratch;
    const fs::path data = scratch.path / "data";
    fs::create_directories(data);
    const std::vector<std::string> leftovers{".preferences.sav.q1W2e3", ".savedata.sav.Ab12Cd"};
    for (const std::string &name : leftovers) std::ofstream(data / name) << "a save cut short";
    // Has the same shape as the leftovers, a dot, a name, `.sav.` and six characters, but a
    // different document name, so it catches a sweep that matches on shape alone.
    std::ofstream(data / ".other.sav.Ab12Cd") << "not the game's document";

    Engine::FolderLock elsewhere;
    std::string reason;
    // Both locks live in this process, so the refusal below has to name our own process id.
    ASSERT_EQ(elsewhere.Take(data.string(), reason), Engine::FolderLock::Result::Held) << reason;
    Engine::FolderLock lock;
    std::string error;
    EXPECT_FALSE(DataDirectory::Claim(data.string(), lock, error));
    EXPECT_EQ(error, "the data folder " + data.string() + " is in use by another copy of the game (process " +
                         std::to_string(getpid()) +
                         " holds it); close that one, or give another folder with "
                         "--data-dir DIR");
    EXPECT_FALSE(lock.Held());
    for (const std::string &name : leftovers)
        EXPECT_TRUE(fs::exists(data / name)) << name << ": the holder may be writing it";

    elsewhere.Release();
    EXPECT_TRUE(DataDirectory::Claim(data.string(), lock, error)) << error;
    EXPECT_TRUE(lock.Held());
    for (const std::string &name : leftovers) EXPECT_FALSE(fs::exists(data / name)) << name;
    EXPECT_TRUE(fs::exists(data / ".other.sav.Ab12Cd"));
    // A second lock object asks again, which shows that the claim really took the folder and
    // didn't merely report so.
    EXPECT_EQ(elsewhere.Take(data.string(), reason), Engine::FolderLock::Result::InUse);

    Engine::FolderLock none;
    EXPECT_TRUE(DataDirectory::Claim("", none, error)) << "a private folder claims nothing";
    EXPECT_FALSE(none.Held());
}

namespace {

// The game as a person starts it: the real program in a process of its own,
// its output in files beside `base`.
struct Game {
    pid_t pid = -1;
    std::filesystem::path out, err;

    // `args` leaves out the program name, which is added here. The output files are truncated, so
    // a `base` can be reused without old text showing up. If the spawn fails, `pid` is -1.
    static Game Start(const std::vector<std::string> &args, const fs::path &base) {
        Game game{-1, base.string() + ".out", base.string() + ".err"};
        std::vector<std::string> words{ZINDAR_GAME_BINARY};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char *> argv;
        // `argv` points into the strings in `words`, so it is filled only once `words` has stopped
        // growing; a later insertion could move them.
        for (std::string &word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, game.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, game.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (posix_spawn(&game.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) game.pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        return game;
    }

    // The exit code; -1 when it did not end by itself within `seconds` (it is then killed).
    int Wait(int seconds = 120) {
        int status = 0;
        // Twenty polls of 50 ms make a second, so the default of 120 gives 2400 polls. Death by a
        // signal also yields -1. A successful wait reaps the process, so its exit code can be
        // collected once.
        for (int tick = 0; tick < seconds * 20; ++tick) {
            if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        Kill();
        return -1;
    }

    void Kill() {
        kill(pid, SIGKILL);
        // Blocks until the process is really gone, not just signalled, so a caller may rely on its
        // lock being released.
        waitpid(pid, nullptr, 0);
    }

    std::string Err() const { return Text(err); }

    // A missing file reads as empty text, which lets a caller poll for a file that has yet to
    // appear.
    static std::string Text(const fs::path &path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

} // namespace

// One game per data folder: while a game plays on a folder, a second copy
// started on it, headless or in a window, is refused with exit code 2 and a
// message naming the first; screenshots, benchmarks and tournaments play in
// private folders and still run. Once the first is killed the folder is
// free, and the next start clears the temporary files a save left.
TEST(DataDirectory, ASecondGameOnAFolderInUseIsRefusedUntilTheFirstDies) {
    Zindar::Testing::ScratchFolder scratch;
    const fs::path data = scratch.path / "data";
    fs::create_directories(data);
    // The huge match count keeps this game running while the others come and go; it is ended by
    // `Kill`.
    Game first = Game::Start(
        {"--headless", "--data-dir", data.string(), "--matches", "100000", "--duration", "600", "--players", "2"},
        scratch.path / "first");
    // Must stop the test here: with a pid of -1, `kill` would signal every process this user may
    // signal.
    ASSERT_GT(first.pid, 0);
    const std::string named = std::to_string(first.pid) + "\n";
    // Waits up to 600 × 50 ms, or 30 seconds. Comparing the whole text, such as "4321" and a
    // newline, means a half-written id doesn't count.
    for (int tick = 0; tick < 600 && Game::Text(data / ".zindar.lock") != named; ++tick)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Game::Text(data / ".zindar.lock"), named) << "the first game holds its folder";

    const std::string message = "zindar: the data folder " + data.string() +
                                " is in use by another copy of the game (process " + std::to_string(first.pid) +
                                " holds it); close that one, or give another folder with --data-dir DIR\n";
    const std::vector<std::string> refused[] = {
        {"--headless", "--data-dir", data.string(), "--duration", "1", "--players", "2"},
        {"--data-dir", data.string()},
    };
    for (const auto &args : refused) {
        Game second = Game::Start(args, scratch.path / "second");
        EXPECT_EQ(second.Wait(), 2) << args[0];
        // The whole error output is compared, so a refused game may print nothing else there.
        EXPECT_EQ(second.Err(), message) << args[0];
    }
    // Each run names the folder still held by the first game, so exit code 0 shows that it didn't
    // need the claim.
    const std::vector<std::string> privateRuns[] = {
        {"--headless", "--data-dir", data.string(), "--tournament", "2", "--jobs", "2", "--duration", "1", "--players",
         "2"},
        {"--data-dir", data.string(), "--screenshot", (scratch.path / "shot.png").string(), "--state", "main-menu"},
        // short, small and light: the sanitized suite draws through a slow software renderer
        {"--data-dir", data.string(), "--bench-frames", "1", "--duration", "5", "--players", "2", "--size", "320x200",
         "--quality", "0"},
    };
    for (const auto &args : privateRuns) {
        Game run = Game::Start(args, scratch.path / "private");
        EXPECT_EQ(run.Wait(), 0) << args[2] << ": " << run.Err();
    }

    first.Kill();
    // Planted after the kill and before the next start, so the sweep has known files to find
    // wherever the first game was stopped.
    const std::string leftovers[] = {".savedata.sav.Ab12Cd", ".preferences.sav.zZ9yY8"};
    for (const std::string &name : leftovers) std::ofstream(data / name) << "a save cut short";
    Game next = Game::Start({"--headless", "--data-dir", data.string(), "--duration", "1", "--players", "2"},
                            scratch.path / "next");
    EXPECT_EQ(next.Wait(), 0) << next.Err();
    for (const std::string &name : leftovers) EXPECT_FALSE(fs::exists(data / name)) << name;
    EXPECT_TRUE(fs::exists(data / "savedata.sav"));
}
