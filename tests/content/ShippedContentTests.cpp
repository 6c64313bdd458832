#include "combat/Car.h"
#include "content/ContentTestFiles.h"
#include "content/GameBootstrap.h"
#include "engine/core/World.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "support/ReachMenu.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

// The reader tests use tuning of their own; this one holds the game's own
// content to the reader's rules, whatever values a retune gives it.
TEST(ShippedContent, TheGameReadsEveryShippedFileAndLoadsItsArenaWithoutAComplaint) {
    const Zindar::Testing::CapturedLog log;
    Engine::World world;
    Zindar::Content::MatchSettings options;
    options.standInNickname = "Player"; // stands in for a signed-up player
    Zindar::Content::GameBootstrap game(world, options);
    Quorv::Zindar::Managers::GameManager &manager = *game.Manager();
    Zindar::Testing::ReachMenu(world, manager);
    ASSERT_NE(manager.GetPlayer(0), nullptr);
    ASSERT_EQ(game.Cars().Cars().size(), 6u);
    std::set<int> types;
    for (const auto *car : game.Cars().Cars()) types.insert(static_cast<int>(car->CarType()));
    EXPECT_EQ(types.size(), 6u) << "one car per type";
    manager.GetPlayer(0)->SetCar(game.Cars().Cars().front());
    manager.LoadGameScene();
    world.RunFrames(30);
    EXPECT_EQ(manager.PlayerCount(), game.GameMode().PlayerCount());
    // the sign-in reports who signed in; nothing else may speak
    std::string complaints;
    std::istringstream lines(log.Text());
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("User signed in successfully.", 0) != 0) complaints += line + "\n";
    EXPECT_EQ(complaints, "") << "every authored member is of its type and in its range";
}
