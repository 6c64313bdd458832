/*
 * Checks the events that AnalyticsManager writes by reading the events file back, one JSON object
 * per line. The Log functions are static and can be called at once, but the component in the
 * fixture first asks for a dependency check, and writing begins only when that has ended, whether
 * it passed or failed. Events logged earlier are held back and written first, so the tests count
 * frames carefully before they look at the file.
 */
#include "engine/core/World.h"
#include "engine/services/OnlineServicesUpdater.h"
#include "services/AnalyticsManager.h"
#include "services/ServicesTestContext.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace Quorv::Zindar::Managers;
using Json = nlohmann::ordered_json;
using Zindar::Testing::ServicesTestContext;

namespace {

struct AnalyticsManagerFixture : ServicesTestContext {
    Engine::World world;

    void SetUp() override {
        ServicesTestContext::SetUp();
        Engine::GameObject *object = world.CreateGameObject("Managers");
        object->AddComponent<Engine::OnlineServicesUpdater>();
        object->AddComponent<AnalyticsManager>();
    }

    // A file that does not exist yields no lines and so an empty vector, which is how a test sees
    // that nothing was written. A malformed line fails the test without throwing, because parse
    // runs here with exceptions off.
    std::vector<Json> Lines() const {
        std::ifstream file(eventsFile);
        std::vector<Json> lines;
        for (std::string line; std::getline(file, line);) {
            EXPECT_TRUE(Json::accept(line)) << line;
            lines.push_back(Json::parse(line, nullptr, false));
        }
        return lines;
    }
};

} // namespace

TEST_F(AnalyticsManagerFixture, TheFiveEventsCarryTheirKeysAndValuesInOrder) {
    struct Case {
        const char *meaning;
        std::function<void()> log;
        const char *event;
        Json parameters;
    };
    // The lowest int is spelled -2147483647 - 1 because the literal 2147483648 does not fit an
    // int, and the minus sign applies only afterwards.
    const Case cases[] = {
        {"sign-up", AnalyticsManager::LogSignUp, "sign_up", Json::object()},
        {"match start", AnalyticsManager::LogLevelStart, "level_start", Json::object()},
        {"match end", AnalyticsManager::LogLevelEnd, "level_end", Json::object()},
        {"coins earned", [] { AnalyticsManager::LogCoinsEarned(120); }, "earn_virtual_currency",
         Json{{"virtual_currency_name", "Coins"}, {"value", 120}}},
        {"no coins earned still counts", [] { AnalyticsManager::LogCoinsEarned(0); }, "earn_virtual_currency",
         Json{{"virtual_currency_name", "Coins"}, {"value", 0}}},
        {"car bought", [] { AnalyticsManager::LogCarPurchase("Jeep", 500); }, "spend_virtual_currency",
         Json{{"value", 500}, {"virtual_currency_name", "Coins"}, {"item_name", "Jeep"}}},
        {"negative values keep their sign", [] { AnalyticsManager::LogCoinsEarned(-2147483647 - 1); },
         "earn_virtual_currency", Json{{"virtual_currency_name", "Coins"}, {"value", -2147483648LL}}},
    };
    world.RunFrames(kFrames + 1); // the dependency check ends and collection starts
    for (const Case &c : cases) c.log();

    const auto lines = Lines();
    // Has to stop the test on a mismatch, as the loop uses the line index to pick the case.
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(cases[i].meaning);
        EXPECT_EQ(lines[i]["event"], cases[i].event);
        // Json is the ordered variant and keeps keys as inserted, so comparing the dumped text
        // also compares the order of the keys.
        EXPECT_EQ(lines[i]["parameters"].dump(), cases[i].parameters.dump()) << "keys, order or values differ";
    }
}

TEST_F(AnalyticsManagerFixture, EventsBeforeTheDependencyCheckEndsAreKeptAndWrittenFirst) {
    AnalyticsManager::LogSignUp();
    world.RunFrames(1); // Start asks for the check, whose first frame this is
    AnalyticsManager::LogLevelStart();
    // Brings the total to 1 + (kFrames - 2) = kFrames - 1 frames, one short of the end of the
    // check.
    world.RunFrames(kFrames - 2);
    EXPECT_TRUE(Lines().empty()) << "written before collection was switched on";
    world.RunFrames(1);
    AnalyticsManager::LogLevelEnd();

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "sign_up");
    EXPECT_EQ(lines[1]["event"], "level_start");
    EXPECT_EQ(lines[2]["event"], "level_end");
    // The numbering includes the two events that were held back.
    EXPECT_EQ(lines[2]["seq"], 3);
}

TEST_F(AnalyticsManagerFixture, AFailedCheckStillSwitchesCollectionOn) {
    // Must come before the first frame, in which the check is requested.
    services->Analytics().SetDependencyCheckFails(true);
    world.RunFrames(kFrames + 1);
    AnalyticsManager::LogLevelStart();
    EXPECT_EQ(Lines().size(), 1u);
}
