/*
 * Checks reading, writing, moving and clearing up of whole files on a real file system. A read
 * either delivers all the bytes or gives a reason and leaves the caller's string alone. A write
 * goes to a hidden temporary file beside the target and is then renamed over it, so a failure or a
 * kill on the way leaves the old document whole. RemoveLeftovers deletes the temporary files that
 * killed writers leave, and the tests compare folder listings to see that nothing else appears or
 * vanishes.
 */
#include "engine/files/WholeFile.h"
#include "support/NamedPipe.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using Engine::WholeFile;
namespace fs = std::filesystem;

namespace {

// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be read at once.
void Put(const fs::path &path, const std::string &bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string Get(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Names(const fs::path &folder) {
    std::vector<std::string> names;
    // The iterator's order is unspecified, hence the sort below. Hidden files are listed as well,
    // which is how a forgotten temporary file would show up.
    for (const auto &entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Pins a write failure for one test and always lifts it again.
struct InjectedFailure {
    explicit InjectedFailure(WholeFile::Step step) { WholeFile::FailWritesAtForTesting(step); }
    // Runs on every way out of the scope, so the shared setting cannot leak into later tests.
    ~InjectedFailure() { WholeFile::FailWritesAtForTesting(std::nullopt); }
};

} // namespace

TEST(WholeFileRead, ByteOrderMarkIsDroppedOrKeptAtTheCallersChoice) {
    Zindar::Testing::ScratchFolder scratch;
    const struct {
        std::string bytes;
        WholeFile::ByteOrderMark mark;
        std::string expected;
    } cases[] = {
        {"\xEF\xBB\xBF{}", WholeFile::ByteOrderMark::Skip, "{}"},
        {"\xEF\xBB\xBF{}", WholeFile::ByteOrderMark::Keep, "\xEF\xBB\xBF{}"},
        {"{}\xEF\xBB\xBF", WholeFile::ByteOrderMark::Skip, "{}\xEF\xBB\xBF"}, // only a leading one
        {"\xEF\xBB{}", WholeFile::ByteOrderMark::Skip, "\xEF\xBB{}"},         // not a whole mark
        {std::string("a\0b", 3), WholeFile::ByteOrderMark::Skip, std::string("a\0b", 3)},
        {"", WholeFile::ByteOrderMark::Skip, ""},
    };
    const fs::path file = scratch.path / "doc";
    for (const auto &c : cases) {
        Put(file, c.bytes);
        // Starts with text in it so that reading the empty file must clear the string and not just
        // append nothing.
        std::string bytes = "stale", reason;
        ASSERT_TRUE(WholeFile::Read(file.string(), bytes, reason, WholeFile::kNoLimit, c.mark)) << reason;
        EXPECT_EQ(bytes, c.expected);
    }
}

// The limit is inclusive: ten bytes pass at 10 and are refused at 9. The refusal states both
// numbers, and each refused read leaves the caller's string as it was.
TEST(WholeFileRead, RefusesWhatIsMissingNotAFileOrOverTheLimit) {
    Zindar::Testing::ScratchFolder scratch;
    Put(scratch.path / "ten", "0123456789");
    fs::create_directories(scratch.path / "folder");
    const struct {
        const char *name;
        std::size_t limit;
        bool ok;
        const char *reason;
    } cases[] = {
        {"ten", 10, true, ""},
        {"ten", 9, false, "it holds 10 bytes, more than the 9 it may"},
        {"missing", 100, false, "cannot open it: No such file or directory"},
        {"folder", 100, false, "it is a folder, not a file"},
    };
    for (const auto &c : cases) {
        std::string bytes = "untouched", reason;
        EXPECT_EQ(WholeFile::Read((scratch.path / c.name).string(), bytes, reason, c.limit), c.ok) << c.name;
        EXPECT_EQ(reason, c.reason) << c.name;
        EXPECT_EQ(bytes, c.ok ? "0123456789" : "untouched") << c.name;
    }
    std::string bytes, reason;
    // This device never reports an end, so it has to be refused for its kind and not for its size.
    EXPECT_FALSE(WholeFile::Read("/dev/zero", bytes, reason, 1024)) << "not a plain file";
    EXPECT_EQ(reason, "it is not a plain file");
}

// A named pipe where a document should be is refused at once: nothing waits
// for a writer that never comes, whether the pipe is named or linked to.
TEST(WholeFileRead, ANamedPipeIsRefusedAtOnceAndNotWaitedOn) {
    Zindar::Testing::ScratchFolder scratch;
    const fs::path pipe = scratch.path / "savedata.sav";
    ASSERT_TRUE(Zindar::Testing::NamedPipe::Make({pipe}));
    fs::create_symlink(pipe, scratch.path / "linked.sav");
    // The link leads to the same pipe and gets the same reason, so the kind is judged on what the
    // link points to.
    for (const fs::path &path : {pipe, scratch.path / "linked.sav"}) {
        std::string bytes = "untouched", reason;
        // Starts as true so that a read that never stores its answer fails the check below.
        bool read = true;
        EXPECT_TRUE(Zindar::Testing::NamedPipe::EndsInTime(
            {pipe}, [&] { read = WholeFile::Read(path.string(), bytes, reason, 1024); }))
            << path << ": the read waited on the pipe";
        EXPECT_FALSE(read) << path;
        EXPECT_EQ(reason, "it is not a plain file") << path;
        EXPECT_EQ(bytes, "untouched") << path;
    }
}

TEST(WholeFileWrite, CreatesAndReplacesLeavingNothingElseBehind) {
    Zindar::Testing::ScratchFolder scratch;
    const fs::path file = scratch.path / "savedata.sav";
    std::string reason;
    ASSERT_TRUE(WholeFile::Write(file.string(), "first", reason)) << reason;
    EXPECT_EQ(Get(file), "first");
    ASSERT_TRUE(WholeFile::Write(file.string(), "second, longer", reason)) << reason;
    ASSERT_TRUE(WholeFile::Write(file.string(), "3rd", reason)) << reason;
    EXPECT_EQ(Get(file), "3rd") << "a shorter text leaves no tail of the longer one";
    // A temporary file would be listed here under its hidden name, .savedata.sav. and six more
    // characters.
    EXPECT_EQ(Names(scratch.path), std::vector<std::string>{"savedata.sav"}) << "no temporary file stays";
    // Only the owner may read and write the document. The mask leaves out the special mode bits,
    // so just the ordinary permissions are compared.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// The steps are listed in the order in which a write takes them. The target is not touched before
// the rename, so a failure at any of them must leave it as it was, and the temporary file has to
// be removed.
TEST(WholeFileWrite, AFailureAtAnyStepLeavesTheOldFileWholeAndNoTemporaryFile) {
    Zindar::Testing::ScratchFolder scratch;
    const fs::path file = scratch.path / "savedata.sav";
    const struct {
        WholeFile::Step step;
        const char *reason;
    } cases[] = {
        {WholeFile::Step::CreateTemporary, "cannot create a temporary file in "},
        {WholeFile::Step::WriteBytes, "cannot write the temporary file: Input/output error"},
        {WholeFile::Step::Flush, "cannot flush the temporary file to the disk: Input/output error"},
        {WholeFile::Step::Rename, "cannot put the temporary file in place: Input/output error"},
    };
    for (const auto &c : cases) {
        // Written anew without WholeFile, so each case starts from the same document whatever the
        // previous one did.
        Put(file, "old document");
        std::string reason;
        {
            // The inner scope limits the failure to this one write and lifts it before the next
            // case sets its own.
            InjectedFailure failure(c.step);
            EXPECT_FALSE(WholeFile::Write(file.string(), "new document", reason));
        }
        // Compares the beginning only, because the first reason goes on with the folder's path.
        EXPECT_EQ(reason.rfind(c.reason, 0), 0u) << reason;
        EXPECT_EQ(Get(file), "old document") << c.reason;
        EXPECT_EQ(Names(scratch.path), std::vector<std::string>{"savedata.sav"}) << c.reason;
    }
}

TEST(WholeFileWrite, RealRefusalsAnswerFalseWithTheSystemsReason) {
    Zindar::Testing::ScratchFolder scratch;
    fs::create_directories(scratch.path / "taken" / "inside");
    std::string reason;
    // The temporary file is created and filled without trouble, and only the rename onto the
    // folder is refused. The listing below shows that it was then removed.
    EXPECT_FALSE(WholeFile::Write((scratch.path / "taken").string(), "x", reason)) << "a folder is in the way";
    EXPECT_EQ(reason, "cannot put the temporary file in place: Is a directory");
    EXPECT_TRUE(fs::is_directory(scratch.path / "taken" / "inside"));
    EXPECT_EQ(Names(scratch.path), std::vector<std::string>{"taken"});

    // The temporary file belongs in the target's own folder, so a missing folder fails at the very
    // first step and is not created.
    EXPECT_FALSE(WholeFile::Write((scratch.path / "no" / "such" / "file").string(), "x", reason));
    EXPECT_EQ(reason, "cannot create a temporary file in " + (scratch.path / "no" / "such").string() +
                          ": No such file or directory");
}

// Only what a write of one of the targets names its temporary file, and only
// plain files of that name, are taken for leftovers of a write cut short.
TEST(WholeFile, RemoveLeftoversTakesOnlyTemporaryFilesOfTheTargets) {
    Zindar::Testing::ScratchFolder scratch;
    const std::vector<std::string> targets{"savedata.sav", "preferences.sav"};
    // A leftover's name is a dot, a target, a dot and exactly six letters or digits. Each name
    // that stays breaks one part of that rule or belongs to a file that is not a target.
    const struct {
        const char *name;
        bool removed;
    } cases[] = {
        {".savedata.sav.Ab12Cd", true},      {".preferences.sav.zzzzzz", true},
        {".savedata.sav.000000", true},      {"savedata.sav", false},
        {"savedata.sav.bad", false},         {".savedata.sav.Ab12C", false},     // five, not six
        {".savedata.sav.Ab12Cd7", false},                                        // seven
        {".savedata.sav.Ab-2Cd", false},                                         // not a letter or digit
        {"savedata.sav.Ab12Cd", false},                                          // not hidden
        {".savedata.sav.Ab12Cd.bad", false}, {".analytics.jsonl.Ab12Cd", false}, // not a target
        {".bashrc.Ab12Cd", false},
    };
    for (const auto &c : cases) Put(scratch.path / c.name, "bytes");
    // Folder and Linked have six letters each, so these two names fit the rule and only their kind
    // keeps them from being removed.
    fs::create_directories(scratch.path / ".savedata.sav.Folder");
    // Lies outside the scratch folder so that the test can tell whether the link was followed.
    Put(scratch.path.parent_path() / "zindar-leftover-target", "outside");
    fs::create_symlink(scratch.path.parent_path() / "zindar-leftover-target", scratch.path / ".savedata.sav.Linked");

    const std::vector<std::string> removed = WholeFile::RemoveLeftovers(scratch.path.string(), targets);
    std::vector<std::string> expected;
    for (const auto &c : cases) {
        EXPECT_EQ(fs::exists(scratch.path / c.name), !c.removed) << c.name;
        if (c.removed) expected.push_back(c.name);
    }
    // The list is compared in order, so RemoveLeftovers has to return the names sorted and not as
    // the folder yields them.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(removed, expected);
    EXPECT_TRUE(fs::is_directory(scratch.path / ".savedata.sav.Folder"));
    EXPECT_TRUE(fs::is_symlink(scratch.path / ".savedata.sav.Linked"));
    EXPECT_EQ(Get(scratch.path.parent_path() / "zindar-leftover-target"), "outside");
    // The file sits next to the scratch folder and not in it, so the test removes it by hand.
    fs::remove(scratch.path.parent_path() / "zindar-leftover-target");
    // A folder that does not exist has no leftovers; that is an empty list and not an error.
    EXPECT_TRUE(WholeFile::RemoveLeftovers((scratch.path / "missing").string(), targets).empty());
}

// Writers killed in the middle of their writes leave temporary files, and
// those are exactly what RemoveLeftovers clears: the document stays alone.
TEST(WholeFile, TheTemporaryFilesOfKilledWritersAreAllLeftoversAndNothingElse) {
    Zindar::Testing::ScratchFolder scratch;
    const fs::path file = scratch.path / "savedata.sav";
    std::string reason;
    ASSERT_TRUE(WholeFile::Write(file.string(), "first", reason)) << reason;
    std::size_t left = 0;
    // Repeats until three temporary files have piled up, or gives up after 500 kills, since a kill
    // may also land between two writes. The counter hides the function of the same name, hence
    // ::kill below.
    for (int kill = 0; kill < 500 && left < 3; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string ignored;
            const std::string bytes(64 * 1024, 'x');
            // The child never leaves this loop, so it cannot run on into the rest of the test;
            // only the kill ends it.
            for (;;) WholeFile::Write(file.string(), bytes, ignored);
        }
        // The delay moves from 200 to 2013 microseconds in steps of 37 and then starts over, so
        // the kills land at different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(200 + 37 * (kill % 50)));
        ::kill(child, SIGKILL);
        // Once this returns the child can no longer create or rename anything, so the count is
        // final.
        waitpid(child, nullptr, 0);
        // One entry is the document itself, which exists since the first write and is only ever
        // replaced by a rename.
        left = Names(scratch.path).size() - 1;
    }
    // Without at least one leftover the checks below would pass without showing anything.
    ASSERT_GT(left, 0u) << "no kill landed inside a write";
    const std::vector<std::string> removed = WholeFile::RemoveLeftovers(scratch.path.string(), {"savedata.sav"});
    EXPECT_EQ(removed.size(), left);
    EXPECT_EQ(Names(scratch.path), std::vector<std::string>{"savedata.sav"});
}

TEST(WholeFile, MoveReplacesTheTargetAndExistsSeesFilesAndFolders) {
    Zindar::Testing::ScratchFolder scratch;
    Put(scratch.path / "a", "new");
    Put(scratch.path / "a.bad", "older");
    std::string reason;
    ASSERT_TRUE(WholeFile::Move((scratch.path / "a").string(), (scratch.path / "a.bad").string(), reason));
    EXPECT_EQ(Get(scratch.path / "a.bad"), "new");
    EXPECT_FALSE(WholeFile::Exists((scratch.path / "a").string()));
    EXPECT_TRUE(WholeFile::Exists(scratch.path.string()));
    // The first move has taken "a" away, so this one has no source and answers with the system's
    // reason.
    EXPECT_FALSE(WholeFile::Move((scratch.path / "a").string(), (scratch.path / "b").string(), reason));
    EXPECT_EQ(reason, "cannot rename it: No such file or directory");
}
