#include "bots/BotArena.h"
#include "bots/CheckHealth.h"

#include <gtest/gtest.h>

using namespace Zindar::Testing;
using Quorv::Zindar::BehaviourNodes::CheckHealth;
using Quorv::Zindar::BehaviourNodes::Node;
using Quorv::Zindar::Players::Bot;

TEST(CheckHealth, MarksTheBotLowAtOrBelowTheThresholdAndAlwaysSucceeds) {
    BotArena scene;
    scene.Place({-20.0f, 0.3f, -20.0f}, 0.0f, {20.0f, 0.3f, 20.0f}, {20.0f, 0.3f, -20.0f});
    struct Case {
        float health;    // what the pawn has left
        float threshold; // the node's
        bool low;
    } cases[] = {
        {100.0f, 25.0f, false}, // full health
        {25.5f, 25.0f, false},  // just above
        {25.0f, 25.0f, true},   // the threshold itself counts as low
        {10.0f, 25.0f, true},   // well below
        {0.5f, 0.0f, false},    // a threshold of 0 flees only once the health is gone
        {150.0f, 200.0f, true}, // a threshold above the caps keeps a bot fleeing
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "health " << c.health << ", threshold " << c.threshold);
        // remounting with those caps leaves the pawn at exactly that health
        scene.arena.PawnOf(1).GetHealth().Reset(c.health, 0.0f);
        CheckHealth node(&scene.Bot(), c.threshold);
        EXPECT_EQ(node.Evaluate(), Node::State::Success) << "the tree goes on whatever the health";
        EXPECT_EQ(scene.Blackboard().Get<bool>(Bot::IsLowHealthKey), c.low);
    }
}

TEST(CheckHealth, WithoutAPawnSucceedsAndLeavesTheLastVerdict) {
    BotArena scene;
    scene.Place({-20.0f, 0.3f, -20.0f}, 0.0f, {20.0f, 0.3f, 20.0f}, {20.0f, 0.3f, -20.0f});
    scene.arena.PawnOf(1).GetHealth().Reset(10.0f, 0.0f);
    CheckHealth node(&scene.Bot(), 25.0f);
    ASSERT_EQ(node.Evaluate(), Node::State::Success);
    ASSERT_TRUE(scene.Blackboard().Get<bool>(Bot::IsLowHealthKey));

    scene.KillBot();
    ASSERT_EQ(scene.Bot().CurrentPawn(), nullptr);
    EXPECT_EQ(node.Evaluate(), Node::State::Success);
    EXPECT_TRUE(scene.Blackboard().Get<bool>(Bot::IsLowHealthKey)) << "nothing was measured, nothing is overwritten";
}
