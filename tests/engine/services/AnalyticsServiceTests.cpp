/*
 * Checks the file of events the analytics service writes: one JSON object a line, numbered in the
 * order of the calls. Events logged before collection is switched on are held back and written
 * once it is; after it is switched off they don't reach the file. A file that cannot be written
 * costs events, but must neither block the caller nor fill the log. The tests judge this by
 * reading the whole file back after logging.
 */
#include "engine/core/Log.h"
#include "engine/files/WholeFile.h"
#include "engine/services/AnalyticsService.h"
#include "support/NamedPipe.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace Engine;
using Json = nlohmann::ordered_json;

namespace {

// A missing file gives an empty list, since the first getline fails.
std::vector<Json> Lines(const std::string &path) {
    std::ifstream file(path);
    std::vector<Json> lines;
    std::string line;
    while (std::getline(file, line)) {
        EXPECT_TRUE(Json::accept(line)) << "not JSON: " << line;
        // Parsing without exceptions turns a bad line into a discarded value, so the test goes on
        // and the line still counts.
        lines.push_back(Json::parse(line, nullptr, false));
    }
    return lines;
}

// The order means something because Json is the ordered variant; the plain one would sort the
// keys.
std::vector<std::string> Keys(const Json &object) {
    std::vector<std::string> keys;
    for (const auto &item : object.items()) keys.push_back(item.key());
    return keys;
}

struct AnalyticsFixture : ::testing::Test {
    // The members are built in this order, and each needs the one before it: the path comes from
    // the scratch folder and the service from the path.
    Zindar::Testing::ScratchFolder scratch;
    std::string file = (scratch.path / "data" / "analytics.jsonl").string();
    AnalyticsService analytics{file};
};

} // namespace

TEST_F(AnalyticsFixture, EachEventIsOneJsonLineWithItsParametersInOrder) {
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.LogEvent(AnalyticsService::kEventLevelStart);
    // The quotes inside the item's name check that text is escaped on writing, as the line would
    // not parse otherwise.
    analytics.LogEvent(
        AnalyticsService::kEventSpendVirtualCurrency,
        {{"value", std::int64_t{500}}, {"virtual_currency_name", "Coins"}, {"item_name", "Jeep \"4x4\""}});
    analytics.LogEvent(AnalyticsService::kEventEarnVirtualCurrency, {{"virtual_currency_name", "Coins"}, {"value", 0}});

    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(Keys(lines[i]), (std::vector<std::string>{"seq", "time", "event", "parameters"}));
        EXPECT_EQ(lines[i]["seq"], i + 1);
        EXPECT_TRUE(lines[i]["time"].is_string());
    }
    EXPECT_EQ(lines[0]["event"], "level_start");
    EXPECT_TRUE(lines[0]["parameters"].empty());
    EXPECT_EQ(lines[1]["event"], "spend_virtual_currency");
    // The order in which the caller passed them; sorted by name, item_name would come first.
    EXPECT_EQ(Keys(lines[1]["parameters"]), (std::vector<std::string>{"value", "virtual_currency_name", "item_name"}));
    EXPECT_EQ(lines[1]["parameters"]["value"], 500);
    EXPECT_EQ(lines[1]["parameters"]["item_name"], "Jeep \"4x4\"");
    EXPECT_EQ(lines[2]["parameters"]["value"], 0);
}

TEST_F(AnalyticsFixture, EventsWaitForCollectionAndAreDroppedWhenItIsOff) {
    analytics.SetAnswerFrames(2);
    bool checked = false;
    analytics.CheckAndFixDependenciesAsync([&](AnalyticsService::DependencyStatus status) {
        EXPECT_EQ(status, AnalyticsService::DependencyStatus::Available);
        checked = true;
        // Runs from inside Update, so the service has to cope with being switched on in the middle
        // of its own call.
        analytics.SetAnalyticsCollectionEnabled(true);
    });
    analytics.LogEvent(AnalyticsService::kEventSignUp);
    analytics.LogEvent(AnalyticsService::kEventLevelStart);
    analytics.Update();
    EXPECT_FALSE(WholeFile::Exists(file)) << "written before collection was switched on";
    analytics.Update();
    ASSERT_TRUE(checked);
    analytics.LogEvent(AnalyticsService::kEventLevelEnd);

    auto lines = Lines(file);
    // The two events held back come first, in the order they were logged, then the one logged
    // after the switch.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "sign_up");
    EXPECT_EQ(lines[1]["event"], "level_start");
    EXPECT_EQ(lines[2]["event"], "level_end");

    analytics.SetAnalyticsCollectionEnabled(false);
    analytics.LogEvent(AnalyticsService::kEventLevelStart);
    EXPECT_EQ(Lines(file).size(), 3u);
}

TEST_F(AnalyticsFixture, AFailedCheckStillAnswersAndAFailingFileIsLoggedOnce) {
    analytics.SetDependencyCheckFails(true);
    analytics.SetAnswerFrames(1);
    std::optional<AnalyticsService::DependencyStatus> status;
    analytics.CheckAndFixDependenciesAsync([&](AnalyticsService::DependencyStatus s) { status = s; });
    analytics.Update();
    // The optional starts empty, so a callback that never came would fail here as well.
    EXPECT_EQ(status, AnalyticsService::DependencyStatus::UnavailableOther);

    // a folder where the file should be: nothing can be appended
    std::filesystem::create_directories(file);
    analytics.SetAnalyticsCollectionEnabled(true);
    Log::SetCapture(true);
    Log::ClearCaptured();
    analytics.LogEvent(AnalyticsService::kEventLevelStart);
    analytics.LogEvent(AnalyticsService::kEventLevelEnd);
    const std::string logged = Log::Captured();
    Log::SetCapture(false);
    EXPECT_NE(logged.find("cannot be written"), std::string::npos) << logged;
    // The first and the last match are at the same place, so the message occurs once for two
    // failed events.
    EXPECT_EQ(logged.find("cannot be written"), logged.rfind("cannot be written")) << "logged more than once";

    std::filesystem::remove(file);
    analytics.LogEvent(AnalyticsService::kEventSignUp);
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 1u) << "writing resumes once the file can be made";
    // The two lost events took the numbers 1 and 2, so a gap in the numbers shows that events are
    // missing.
    EXPECT_EQ(lines[0]["seq"], 3) << "dropped events still took their number";
}

// A named pipe where the events file belongs is not waited on: the event is
// dropped with one line, and appending resumes once a plain file can be made.
TEST_F(AnalyticsFixture, ANamedPipeForTheEventsFileIsNotWaitedOn) {
    using Zindar::Testing::NamedPipe;
    // A pipe can only be made in a folder that exists, and the service has not written anything
    // yet.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    ASSERT_TRUE(NamedPipe::Make({file}));
    analytics.SetAnalyticsCollectionEnabled(true);
    Log::SetCapture(true);
    Log::SetQuiet(true);
    Log::ClearCaptured();
    // Opening a pipe for writing normally blocks until something opens it for reading, so the
    // appends run under a time limit.
    EXPECT_TRUE(NamedPipe::EndsInTime({file}, [&] {
        analytics.LogEvent(AnalyticsService::kEventLevelStart);
        analytics.LogEvent(AnalyticsService::kEventLevelEnd);
    })) << "an append waited on the pipe";
    const std::string logged = Log::Captured();
    Log::SetCapture(false);
    Log::SetQuiet(false);
    EXPECT_NE(logged.find("'" + file + "' (it is not a plain file)"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("cannot be written"), logged.rfind("cannot be written")) << "logged more than once";

    std::filesystem::remove(file);
    analytics.LogEvent(AnalyticsService::kEventSignUp);
    ASSERT_EQ(Lines(file).size(), 1u);
}
