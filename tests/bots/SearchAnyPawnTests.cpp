#include "bots/BotArena.h"
#include "bots/SearchAnyPawn.h"

#include <gtest/gtest.h>

using namespace Zindar::Testing;
using Quorv::Zindar::BehaviourNodes::Node;
using Quorv::Zindar::BehaviourNodes::SearchAnyPawn;
using Quorv::Zindar::Players::Bot;

namespace {

constexpr glm::vec3 kBot{-20.0f, 0.3f, -20.0f};
constexpr glm::vec3 kFarCorner{20.0f, 0.3f, 20.0f}; // out of every detector's reach

// A destination no node would write, to tell an untouched blackboard.
constexpr glm::vec3 kUntouched{123.0f, 4.0f, 56.0f};

float Flat(glm::vec3 from, glm::vec3 to) { return glm::length(glm::vec2(to.x - from.x, to.z - from.z)); }

} // namespace

TEST(SearchAnyPawn, HeadsForTheNearestPawnOrFleesFromItWhenLow) {
    struct Case {
        bool lowHealth;
        bool towards; // the destination is the nearest pawn itself, else 2 units from the bot, away from it
    } cases[] = {
        {false, true},
        {true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lowHealth ? "low on health" : "healthy");
        BotArena scene;
        // the user 5 units ahead, the other bot 9: the user is the nearest
        scene.Place(kBot, 0.0f, kBot + glm::vec3(0.0f, 0.0f, 5.0f), kBot + glm::vec3(3.0f, 0.0f, 8.5f));
        scene.Blackboard().Set(Bot::IsLowHealthKey, c.lowHealth);
        SearchAnyPawn node(&scene.Bot());
        ASSERT_EQ(node.Evaluate(), Node::State::Success);

        const glm::vec3 destination = scene.Blackboard().Get<glm::vec3>(Bot::DestinationKey);
        const glm::vec3 bot = scene.NodeOf(1);
        const glm::vec3 nearest = scene.BodyOf(0);
        if (c.towards) {
            EXPECT_LT(glm::distance(destination, nearest), 1e-4f);
        } else {
            EXPECT_NEAR(glm::distance(destination, bot), SearchAnyPawn::FleeDistance, 1e-4f);
            EXPECT_LT(glm::dot(destination - bot, nearest - bot), 0.0f) << "away from the pawn, not towards it";
        }
    }
}

TEST(SearchAnyPawn, FleesByTheWholeGapFromAPawnCloserThanTheFleeDistance) {
    BotArena scene;
    scene.Place(kBot, 0.0f, kBot + glm::vec3(1.5f, 0.0f, 0.0f), kFarCorner);
    scene.Blackboard().Set(Bot::IsLowHealthKey, true);
    SearchAnyPawn node(&scene.Bot());
    ASSERT_EQ(node.Evaluate(), Node::State::Success);
    const glm::vec3 bot = scene.NodeOf(1);
    const glm::vec3 destination = scene.Blackboard().Get<glm::vec3>(Bot::DestinationKey);
    EXPECT_LT(glm::distance(destination - bot, bot - scene.BodyOf(0)), 1e-4f) << "mirrored through the bot";
}

TEST(SearchAnyPawn, NoticesOnlyPawnsWithinItsRangeAndLeavesTheDestinationOtherwise) {
    struct Case {
        float pawnDistance; // the only pawn near, straight ahead
        float range;        // the node's detection range; 0: whatever the detector holds
        bool notices;
    } cases[] = {
        {6.0f, 0.0f, true},   // the detector's own reach
        {6.0f, 8.0f, true},   // inside the range
        {6.0f, 4.0f, false},  // outside it
        {30.0f, 0.0f, false}, // past the detector
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pawnDistance << " units away, range " << c.range);
        BotArena scene;
        scene.Place(kBot, 0.0f, kBot + glm::vec3(0.0f, 0.0f, c.pawnDistance), kFarCorner);
        ASSERT_GT(Flat(scene.NodeOf(1), scene.NodeOf(2)), 14.0f) << "the other bot must stay out of sight";
        scene.Blackboard().Set(Bot::DestinationKey, kUntouched);
        SearchAnyPawn node(&scene.Bot(), 0.0f, c.range);
        EXPECT_EQ(node.Evaluate(), c.notices ? Node::State::Success : Node::State::Fail);
        const glm::vec3 destination = scene.Blackboard().Get<glm::vec3>(Bot::DestinationKey);
        EXPECT_EQ(destination == kUntouched, !c.notices);
    }
}

TEST(SearchAnyPawn, ASlowBotGoesForAPawnOnlyAfterItStayedInSightForItsReactionTime) {
    BotArena scene;
    scene.Place(kBot, 0.0f, kBot + glm::vec3(0.0f, 0.0f, 6.0f), kFarCorner);
    const float step = scene.arena.world.DeltaTime();
    ASSERT_GT(step, 0.0f);
    const float reaction = 2.5f * step; // noticed on the third look
    SearchAnyPawn node(&scene.Bot(), reaction);
    struct Look {
        bool userNear;
        Node::State state;
        float inSightSteps; // what the node has counted, in frames
    } looks[] = {
        {true, Node::State::Fail, 1.0f},    {true, Node::State::Fail, 2.0f},  {true, Node::State::Success, 3.0f},
        {true, Node::State::Success, 4.0f}, {false, Node::State::Fail, 0.0f}, // out of sight: the count starts over
        {true, Node::State::Fail, 1.0f},
    };
    bool userNear = true;
    for (std::size_t i = 0; i < std::size(looks); ++i) {
        SCOPED_TRACE(testing::Message() << "look " << i);
        if (looks[i].userNear != userNear) {
            userNear = looks[i].userNear;
            scene.arena.PlacePawn(0, userNear ? kBot + glm::vec3(0.0f, 0.0f, 6.0f) : kFarCorner, 0.0f);
            scene.arena.Frames(2); // the detector hears of the move
        }
        EXPECT_EQ(node.Evaluate(), looks[i].state);
        EXPECT_NEAR(node.InSightFor(), looks[i].inSightSteps * step, 1e-5f);
    }
}
