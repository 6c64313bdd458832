/*
 * Plants a pipe where each of two documents should be, reads it through DocumentFile::Read, then
 * checks the returned value, the folder and the captured log in turn.
 */
#include "data/DocumentFile.h"
#include "engine/core/Log.h"
#include "support/NamedPipe.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

using Quorv::Zindar::Game::DocumentFile;
using Zindar::Testing::NamedPipe;
namespace fs = std::filesystem;

namespace {

// Capture and quiet are switches on the shared log, so the destructor turns them off even when an
// ASSERT leaves the test early. It sets them to false rather than to their earlier values, so
// these scopes must not nest.
struct CapturedLog {
    CapturedLog() {
        Engine::Log::SetCapture(true);
        Engine::Log::SetQuiet(true);
        Engine::Log::ClearCaptured();
    }
    ~CapturedLog() {
        Engine::Log::SetCapture(false);
        Engine::Log::SetQuiet(false);
        Engine::Log::ClearCaptured();
    }
};

} // namespace

// A document that is a named pipe is damaged like any other: the read answers
// none at once, the pipe is kept aside as "<name>.bad" and one line names it.
TEST(DocumentFile, ANamedPipeIsKeptAsideAtOnceWithOneLine) {
    Zindar::Testing::ScratchFolder scratch;
    const CapturedLog log;
    const struct {
        const char *name;
        const char *kind;
    } documents[] = {{"savedata.sav", "Save data"}, {"preferences.sav", "Preferences"}};
    for (const auto &document : documents) {
        const fs::path path = scratch.path / document.name;
        const fs::path aside = path.string() + ".bad";
        ASSERT_TRUE(NamedPipe::Make({path}));
        // Cleared for each document, or the second pass would also count the line logged by the
        // first.
        Engine::Log::ClearCaptured();
        std::optional<DocumentFile::Loaded> loaded;
        // Opening a pipe with no writer can block, so the read runs under a time limit. The result
        // is declared outside the lambda to outlive it.
        EXPECT_TRUE(NamedPipe::EndsInTime({path}, [&] { loaded = DocumentFile::Read(path.string(), document.kind); }))
            << document.name << ": the read waited on the pipe";
        EXPECT_FALSE(loaded.has_value()) << document.name;
        // symlink_status looks at the entry itself, so even a dangling link left at the path would
        // count as present.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << document.name << ": nothing is left in its place";
        EXPECT_TRUE(NamedPipe::IsPipe(aside)) << document.name << ": the pipe itself is what is kept";
        const std::string &lines = Engine::Log::Captured();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
        EXPECT_NE(lines.find(std::string(document.kind) + " '" + path.string() + "'"), std::string::npos) << lines;
        EXPECT_NE(lines.find("it is not a plain file"), std::string::npos) << lines;
    }
}
