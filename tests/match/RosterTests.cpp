/*
 * Starts matches through MatchTestContext and checks the roster that results: bot names, cars,
 * spawn places, what outlives a return to the main menu, and a respawn without delay. Options are
 * filled in before the context is built, and participants are looked up after StartMatch.
 * Participant 0 is the user and bots follow from 1, so loops over bots start there. Log capture is
 * shared between contexts, so the test that reads it clears it before and after.
 */
#include "bots/Bot.h"
#include "combat/Pawn.h"
#include "engine/navigation/Navigation.h"
#include "support/MatchTestContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Zindar::Testing;
using PlayerState = Quorv::Zindar::Players::Player::State;

TEST(Roster, BotsGetDistinctNamesFromTheFileAndIdentifiersAfterTheUser) {
    MatchTestContext::Options options;
    options.playerCount = 4;
    options.botNames = "Ada\nBo\nCy";
    MatchTestContext context(options);
    context.StartMatch();
    // Three bots must fill a set of three names, so a name given twice would leave it short. The
    // order of drawing is left open.
    std::set<std::string> names;
    for (int id = 1; id < 4; ++id) {
        auto *bot = dynamic_cast<Quorv::Zindar::Players::Bot *>(context.Player(id));
        ASSERT_NE(bot, nullptr) << "participant " << id;
        EXPECT_EQ(bot->Index(), id);
        names.insert(bot->Nickname());
    }
    EXPECT_EQ(names, (std::set<std::string>{"Ada", "Bo", "Cy"}));
}

TEST(Roster, BotsRunOutOfNamesReuseThemNumberedAndNeverTakeTheUsersName) {
    // playerCount includes the user, so 5 means four bots. In the fourth case Ada and Ada 2 are
    // used up first; the second Ada cannot become Ada 2, which is in play, and becomes Ada 3,
    // while the second Ada 2 becomes Ada 2 2.
    struct Case {
        std::string botNames;
        std::string nickname;
        int playerCount;
        std::set<std::string> bots;
        // Whether starting the match should log that names are being reused.
        bool reuses;
        const char *meaning;
    } cases[] = {
        {"Ada\nBo\nCy", "Bo", 3, {"Ada", "Cy"}, false, "the user's name is left out of the drawing"},
        {"Ada\nBo", "Tester", 5, {"Ada", "Bo", "Ada 2", "Bo 2"}, true, "names come round again numbered"},
        {"Ada", "Ada 2", 4, {"Ada", "Ada 3", "Ada 4"}, true, "a numbered reuse skips the user's name"},
        {"Ada\nAda 2", "Tester", 5, {"Ada", "Ada 2", "Ada 3", "Ada 2 2"}, true, "and the names in play"},
        {"Ada", "Ada", 3, {"Bot", "Bot 2"}, true, "no usable name at all"},
    };
    for (const Case &c : cases) {
        MatchTestContext::Options options;
        options.botNames = c.botNames;
        options.nickname = c.nickname;
        options.playerCount = c.playerCount;
        MatchTestContext context(options);
        // Capture is open just around StartMatch, so the count below sees neither the previous
        // case nor the building of this context.
        Engine::Log::ClearCaptured();
        Engine::Log::SetCapture(true);
        context.StartMatch();
        Engine::Log::SetCapture(false);
        ASSERT_EQ(context.manager->CurrentState(), Managers::GameManager::State::Game) << c.meaning;

        std::set<std::string> bots;
        for (int id = 1; id < c.playerCount; ++id) {
            ASSERT_NE(context.Player(id), nullptr) << c.meaning << ": participant " << id;
            EXPECT_NE(context.Player(id)->CurrentPawn(), nullptr) << c.meaning << ": participant " << id;
            bots.insert(context.Player(id)->Nickname());
        }
        EXPECT_EQ(bots, c.bots) << c.meaning;
        const std::string &log = Engine::Log::Captured();
        std::size_t lines = 0;
        // Each search starts one character past the last hit, so every occurrence of the phrase is
        // counted once.
        for (std::size_t at = log.find("reuse names"); at != std::string::npos; at = log.find("reuse names", at + 1))
            ++lines;
        EXPECT_EQ(lines, c.reuses ? 1u : 0u) << c.meaning << ": one line for the whole roster";
    }
    Engine::Log::ClearCaptured();
}

TEST(Roster, NameFileIsSplitAtLineFeedsOnly) {
    struct Case {
        std::string text;
        std::vector<std::string> names;
    } cases[] = {
        {"a\nb\n", {"a", "b", ""}}, // a trailing line feed leaves an empty name
        {"a\r\nb", {"a\r", "b"}},   // carriage returns stay
        {"solo", {"solo"}},         //
        {"x\n\ny", {"x", "", "y"}}, // empty lines stay
    };
    for (const Case &c : cases) {
        MatchTestContext::Options options;
        options.botNames = c.text;
        // No match is started: the names are already split once the context exists.
        MatchTestContext context(options);
        EXPECT_EQ(context.manager->BotNames(), c.names);
    }
}

TEST(Roster, ZeroWeightCarsAreNeverDrawn) {
    MatchTestContext::Options options;
    options.playerCount = 8;
    // Weights go by car index: car 0 has no chance, so all seven bots must get car 1.
    options.carChances = {0.0f, 1.0f};
    MatchTestContext context(options);
    context.StartMatch();
    for (int id = 1; id < 8; ++id) EXPECT_EQ(context.Player(id)->GetCar(), context.CarTemplate(1));
}

TEST(Roster, SpawnPointsLieOnTheNavigationMeshAtGroundOffset) {
    MatchTestContext::Options options;
    options.playerCount = 10;
    MatchTestContext context(options);
    context.StartMatch();
    for (int id = 0; id < 10; ++id) {
        const glm::vec3 p = context.Player(id)->CurrentPawn()->GetTransform()->Position();
        EXPECT_FLOAT_EQ(p.y, 0.3f);
        glm::vec3 nearest;
        ASSERT_TRUE(Engine::Navigation::SamplePosition(p, 5.0f, nearest)) << "participant " << id;
        // Compared on x and z alone, as the spawn's 0.3 offset may differ from the height of the
        // sampled point.
        EXPECT_LT(glm::length(glm::vec2(nearest.x - p.x, nearest.z - p.z)), 0.01f);
    }
}

TEST(Roster, ANewMatchFromTheMainMenuMakesNewBotsAndKeepsTheUser) {
    MatchTestContext context;
    context.StartMatch();
    Quorv::Zindar::Players::Player *user = context.Player(0);
    // Gives the user a kill, so that the zero expected after the second start shows a reset.
    context.manager->RegisterKill(0);
    context.manager->LoadMainMenuScene();
    context.Frames(3);
    // Just the user is left; the bots went with the match.
    ASSERT_EQ(context.manager->PlayerCount(), 1);
    context.StartMatch();
    // Comparing pointers shows that the very same user object carries over.
    EXPECT_EQ(context.Player(0), user);
    EXPECT_EQ(user->KillCount(), 0);
    EXPECT_NE(context.Player(1), nullptr);
    EXPECT_NE(dynamic_cast<Quorv::Zindar::Players::Bot *>(context.Player(1)), nullptr);
}

TEST(Roster, ZeroRespawnDurationRespawnsInTheKillingCall) {
    MatchTestContext::Options options;
    options.respawnDuration = 0.0f;
    MatchTestContext context(options);
    context.StartMatch();
    Quorv::Zindar::Game::Pawn *pawn = context.Player(2)->CurrentPawn();
    pawn->Despawn();
    // No frame runs after this call, so the new pawn and the Alive state must come from within it.
    context.manager->RegisterPawnDeath(2);
    EXPECT_EQ(context.Player(2)->CurrentState(), PlayerState::Alive);
    EXPECT_NE(context.Player(2)->CurrentPawn(), nullptr);
}
