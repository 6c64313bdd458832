#pragma once

#include "content/TuningLoader.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Zindar::Testing {

// A content file written for one test and removed after it. The name holds
// the test's own name, so tests running side by side never share a file.
class ScratchContentFile {
public:
    ScratchContentFile(const std::string &stem, const std::string &text) {
        const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string owner = test ? std::string(test->test_suite_name()) + "_" + test->name() : "none";
        _path = (std::filesystem::temp_directory_path() / ("zindar_" + owner + "_" + stem + ".json")).string();
        std::ofstream(_path, std::ios::binary) << text;
    }
    ~ScratchContentFile() { std::filesystem::remove(_path); }
    ScratchContentFile(const ScratchContentFile &) = delete;
    ScratchContentFile &operator=(const ScratchContentFile &) = delete;

    const std::string &Path() const { return _path; }

private:
    std::string _path;
};

// A content file of the tests' own tuning ("tuning/cannon.json", a copy of
// the game's files as they once were) as parsed JSON. Reader tests use it, so
// a retune of the game never moves what they expect.
inline nlohmann::json ShippedJson(const std::string &relativePath) {
    std::ifstream file(std::string(ZINDAR_TEST_FIXTURES) + "/" + relativePath);
    std::stringstream text;
    text << file.rdbuf();
    return nlohmann::json::parse(text.str());
}

// That file's text with one member set to `authored` (raw JSON), or
// removed when `authored` is null: a real file shape with one fault in it.
inline std::string ShippedWith(const std::string &relativePath, const char *member, const char *authored) {
    nlohmann::json json = ShippedJson(relativePath);
    if (authored)
        json[member] = nlohmann::json::parse(authored);
    else
        json.erase(member);
    return json.dump(2);
}

// Captures what is logged while a test runs, and keeps it off the console.
class CapturedLog {
public:
    CapturedLog() {
        Engine::Log::SetQuiet(true);
        Engine::Log::SetCapture(true);
        Engine::Log::ClearCaptured();
    }
    ~CapturedLog() {
        Engine::Log::SetCapture(false);
        Engine::Log::ClearCaptured();
        Engine::Log::SetQuiet(false);
    }
    CapturedLog(const CapturedLog &) = delete;
    CapturedLog &operator=(const CapturedLog &) = delete;

    const std::string &Text() const { return Engine::Log::Captured(); }
    void Clear() { Engine::Log::ClearCaptured(); }
    int LineCount() const {
        int lines = 0;
        for (char c : Text()) lines += c == '\n';
        return lines;
    }
    bool Holds(const std::string &fragment) const { return Text().find(fragment) != std::string::npos; }
};

// The tests' tuning file `file` ("cannon.json") with one member authored
// wrong, written for the running test.
inline ScratchContentFile FaultyTuningFile(const char *stem, const char *file, const char *member,
                                           const char *authored) {
    return ScratchContentFile(stem, ShippedWith(std::string("tuning/") + file, member, authored));
}

// Exactly one line was logged, naming the file and the member at fault.
inline void ExpectOneComplaintAbout(const CapturedLog &log, const std::string &path, const std::string &member) {
    EXPECT_EQ(log.LineCount(), 1) << log.Text();
    EXPECT_TRUE(log.Holds(path + ": member '" + member + "' must be ")) << log.Text();
}

} // namespace Zindar::Testing
