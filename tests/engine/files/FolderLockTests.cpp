/*
 * Checks that a folder has one FolderLock holder at a time, within a process and across a fork,
 * and that Take refuses promptly with a reason where no lock is possible. Each test works in a
 * fresh ScratchFolder and compares the result of Take, the reason text and the lock file, which
 * carries the holder's process id and a newline. The order of calls matters: a second Take
 * succeeds only after the earlier holder has released the folder or died.
 */
#include "engine/files/FolderLock.h"
#include "support/NamedPipe.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using Engine::FolderLock;
namespace fs = std::filesystem;

namespace {

std::string LockFileText(const fs::path &folder) {
    std::ifstream in(folder / FolderLock::kFileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(FolderLock, OneHolderAtATimeAndTheLockFileNamesIt) {
    Zindar::Testing::ScratchFolder scratch;
    FolderLock first, second;
    std::string reason;
    ASSERT_EQ(first.Take(scratch.path.string(), reason), FolderLock::Result::Held) << reason;
    EXPECT_EQ(LockFileText(scratch.path), std::to_string(getpid()) + "\n");
    // Both locks live in the same process, so the refusal must work between two objects and not
    // just between two processes. The reason then names this very process.
    EXPECT_EQ(second.Take(scratch.path.string(), reason), FolderLock::Result::InUse);
    EXPECT_EQ(reason, "process " + std::to_string(getpid()) + " holds it");
    EXPECT_FALSE(second.Held());
    first.Release();
    EXPECT_EQ(second.Take(scratch.path.string(), reason), FolderLock::Result::Held) << "released is free";
    EXPECT_TRUE(fs::exists(scratch.path / FolderLock::kFileName)) << "the lock file stays for the next one";
    { FolderLock ended; } // a lock that was never taken releases nothing
    // The second lock still holds the folder, so InUse here shows that destroying the untaken lock
    // did not free it.
    EXPECT_EQ(first.Take(scratch.path.string(), reason), FolderLock::Result::InUse);
}

// The kernel drops the lock of a process that is killed: nothing stale remains.
TEST(FolderLock, AHolderKilledOutrightLeavesTheFolderFree) {
    Zindar::Testing::ScratchFolder scratch;
    // Made before the fork so that both processes share it. The child's byte says that its Take is
    // over; without it the parent could take the folder first.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        FolderLock lock;
        std::string reason;
        const char held = lock.Take(scratch.path.string(), reason) == FolderLock::Result::Held ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    // With the parent's write end closed, a child that dies before writing gives read an end of
    // file instead of an endless wait.
    close(ready[1]);
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    EXPECT_EQ(held, 'y');
    FolderLock lock;
    std::string reason;
    EXPECT_EQ(lock.Take(scratch.path.string(), reason), FolderLock::Result::InUse);
    EXPECT_EQ(reason, "process " + std::to_string(holder) + " holds it");
    kill(holder, SIGKILL);
    // Waits until the killed process is gone, its open files included, before the folder is tried
    // again.
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(lock.Take(scratch.path.string(), reason), FolderLock::Result::Held) << reason;
    EXPECT_EQ(LockFileText(scratch.path), std::to_string(getpid()) + "\n") << "the old id is replaced";
}

// A lock file that is not a plain file, or a folder that is not there, cannot
// be locked; none of them is waited on.
TEST(FolderLock, WhatCannotHoldALockIsSaidAtOnce) {
    Zindar::Testing::ScratchFolder scratch;
    const fs::path piped = scratch.path / "piped", linked = scratch.path / "linked";
    fs::create_directories(piped);
    fs::create_directories(linked);
    ASSERT_TRUE(Zindar::Testing::NamedPipe::Make({piped / FolderLock::kFileName}));
    std::ofstream(scratch.path / "elsewhere") << "";
    fs::create_symlink(scratch.path / "elsewhere", linked / FolderLock::kFileName);
    const struct {
        fs::path folder;
        const char *reason; // how it begins
    } cases[] = {
        {piped, "its lock file '"},
        {linked, "cannot open its lock file '"},
        {scratch.path / "missing", "cannot open its lock file '"},
    };
    for (const auto &c : cases) {
        FolderLock lock;
        std::string reason;
        // Starts as Held so that a Take that never stores its result cannot pass for Unavailable.
        FolderLock::Result result = FolderLock::Result::Held;
        EXPECT_TRUE(Zindar::Testing::NamedPipe::EndsInTime({piped / FolderLock::kFileName},
                                                           [&] { result = lock.Take(c.folder.string(), reason); }));
        EXPECT_EQ(result, FolderLock::Result::Unavailable) << c.folder;
        // Searching backwards from position 0 can match only at the start, so this compares a
        // prefix.
        EXPECT_EQ(reason.rfind(c.reason, 0), 0u) << reason;
        EXPECT_FALSE(lock.Held());
    }
}
