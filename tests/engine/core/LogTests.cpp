/*
 * Checks what the log lets through to standard error in its quiet and silent modes, what it
 * captures, and when its hook runs. The log's settings are shared by the whole process, so each
 * test holds a LogReset. A StandardErrorCapture sends descriptor 2 to a file, and reading its text
 * ends the redirection.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// What the log writes to standard error while it lives.
class StandardErrorCapture {
public:
    // The process id in the name keeps test processes running side by side out of each other's
    // files. Two captures alive in one process would share a path, so use one at a time.
    StandardErrorCapture()
        : _path(std::filesystem::temp_directory_path() / ("zindar-log-" + std::to_string(getpid()) + ".txt")) {
        // Sends text buffered earlier to the old destination instead of into the capture.
        std::fflush(stderr);
        _saved = dup(2);
        std::FILE *file = std::fopen(_path.c_str(), "w");
        dup2(fileno(file), 2);
        // Closes only the extra descriptor; descriptor 2 still refers to the file after dup2.
        std::fclose(file);
    }
    ~StandardErrorCapture() {
        Restore();
        std::filesystem::remove(_path);
    }
    std::string Text() {
        Restore();
        std::ifstream file(_path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    void Restore() {
        // A negative value marks the stream as already restored, which lets the destructor run
        // after Text without closing the descriptor twice.
        if (_saved < 0) return;
        std::fflush(stderr);
        dup2(_saved, 2);
        close(_saved);
        _saved = -1;
    }
    std::filesystem::path _path;
    int _saved = -1;
};

int Lines(const std::string &text) {
    int lines = 0;
    // The comparison adds 1 for each line break, so a last line without one is not counted.
    for (char c : text) lines += c == '\n';
    return lines;
}

// Leaves the log as the other tests expect it.
struct LogReset {
    ~LogReset() {
        Engine::Log::SetQuiet(false);
        Engine::Log::SetSilent(false);
    }
};

} // namespace

TEST(Log, QuietShowsEachWarningAndErrorOnceAndNoInformation) {
    const LogReset reset;
    // Turning quiet off first makes the next call a real change from off to on, whatever an
    // earlier test left behind.
    Engine::Log::SetQuiet(false);
    Engine::Log::SetQuiet(true);
    StandardErrorCapture err;
    Engine::Log::Info("a match began");
    Engine::Log::Warn("savedata.sav is kept aside");
    Engine::Log::Error("game_mode.json: not a JSON object");
    for (int i = 0; i < 50; ++i) Engine::Log::Error("game_mode.json: not a JSON object"); // every match
    // The line break and the escape character each come out as a space, so one message stays on
    // one line.
    Engine::Log::Warn("a value with a\nline break and \x1B[2J an escape");
    const std::string text = err.Text();
    EXPECT_EQ(text, "[warning] savedata.sav is kept aside\n"
                    "[error] game_mode.json: not a JSON object\n"
                    "[warning] a value with a line break and  [2J an escape\n");
}

TEST(Log, QuietStopsAfterSoManyDifferentLinesAndSaysSo) {
    const LogReset reset;
    Engine::Log::SetQuiet(false);
    Engine::Log::SetQuiet(true);
    StandardErrorCapture err;
    for (int i = 0; i < 3 * Engine::Log::kMostQuietLines; ++i) Engine::Log::Warn("cannot spawn participant {}", i);
    const std::string text = err.Text();
    EXPECT_EQ(Lines(text), Engine::Log::kMostQuietLines + 1);
    // The limit appears here as written numbers: 0 to 99 are shown and 100 is not. Changing
    // kMostQuietLines means changing these strings too.
    EXPECT_NE(text.find("[warning] cannot spawn participant 99\n"), std::string::npos);
    EXPECT_EQ(text.find("participant 100\n"), std::string::npos);
    EXPECT_NE(text.find("100 different warnings shown; the rest are left out\n"), std::string::npos);
}

TEST(Log, SilentShowsNothingButCaptureStillHoldsEverything) {
    const LogReset reset;
    Engine::Log::SetSilent(true);
    Engine::Log::SetCapture(true);
    Engine::Log::ClearCaptured();
    StandardErrorCapture err;
    Engine::Log::Error("member 'a' must be an integer");
    Engine::Log::Info("loaded");
    EXPECT_EQ(err.Text(), "");
    EXPECT_EQ(Engine::Log::Captured(), "member 'a' must be an integer\nloaded\n");
    // LogReset does not cover capturing, so the test turns it off and empties the buffer itself.
    Engine::Log::SetCapture(false);
    Engine::Log::ClearCaptured();
}

TEST(Log, TheHookRunsBeforeEachLineShownAndNotForOnesLeftOut) {
    const LogReset reset;
    Engine::Log::SetQuiet(false);
    Engine::Log::SetQuiet(true);
    int calls = 0;
    Engine::Log::SetBeforeShown([&calls] { ++calls; });
    StandardErrorCapture err;
    Engine::Log::Info("not shown while quiet");
    Engine::Log::Warn("shown");
    Engine::Log::Warn("shown");
    Engine::Log::Error("also shown");
    // The hook refers to the local counter and must be removed before that goes out of scope.
    Engine::Log::SetBeforeShown(nullptr);
    Engine::Log::Error("after the hook");
    // The first "shown" and "also shown" count; the repeat and the information do not. The line
    // after removal brings the output to three.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Lines(err.Text()), 3);
}
