/*
 * Places pawns around a bot and checks when the node reports one ahead: on the heading, within
 * range and, if a delay is set, for long enough. The bots do not think for themselves, so a
 * verdict comes only from the test's own Evaluate calls. The node keeps a running count of how
 * long a pawn has been ahead, so the delay test uses one node for its whole sequence, while the
 * placement cases start from a fresh arena.
 */
#include "bots/BotArena.h"
#include "bots/IsAnyPawnInFront.h"

#include <gtest/gtest.h>

using namespace Zindar::Testing;
using Quorv::Zindar::BehaviourNodes::IsAnyPawnInFront;
using Quorv::Zindar::BehaviourNodes::Node;

namespace {

constexpr glm::vec3 kBot{-20.0f, 0.3f, -20.0f};
constexpr glm::vec3 kFarCorner{20.0f, 0.3f, 20.0f};

} // namespace

TEST(IsAnyPawnInFront, SucceedsOnlyForAPawnOnItsHeadingWithinRange) {
    struct Case {
        const char *meaning;
        float botYaw;     // degrees; 0 heads along +z
        glm::vec3 offset; // of the other pawn from the bot
        float range;
        Node::State state;
    } cases[] = {
        {"straight ahead", 0.0f, {0.0f, 0.0f, 6.0f}, 10.0f, Node::State::Success},
        {"ahead, past the range", 0.0f, {0.0f, 0.0f, 6.0f}, 3.0f, Node::State::Fail},
        {"behind", 0.0f, {0.0f, 0.0f, -6.0f}, 10.0f, Node::State::Fail},
        {"beside", 0.0f, {6.0f, 0.0f, 0.0f}, 10.0f, Node::State::Fail},
        {"beside, with the bot turned to it", 90.0f, {6.0f, 0.0f, 0.0f}, 10.0f, Node::State::Success},
        {"well off the heading", 0.0f, {4.0f, 0.0f, 6.0f}, 10.0f, Node::State::Fail},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        BotArena scene;
        // The user takes the tested spot and the third pawn is parked 40 units away on both axes,
        // so one pawn at most can decide the case.
        scene.Place(kBot, c.botYaw, kBot + c.offset, kFarCorner);
        IsAnyPawnInFront node(&scene.Bot(), c.range);
        EXPECT_EQ(node.Evaluate(), c.state);
    }
}

TEST(IsAnyPawnInFront, NeverSeesItsOwnHitbox) {
    BotArena scene;
    // Both other pawns stand in the far corner, well past the range of 10, so a Success could come
    // only from the bot itself.
    scene.Place(kBot, 0.0f, kFarCorner, kFarCorner + glm::vec3(-6.0f, 0.0f, 0.0f));
    IsAnyPawnInFront node(&scene.Bot(), 10.0f);
    EXPECT_EQ(node.Evaluate(), Node::State::Fail) << "the ray starts inside the bot's own car";
}

TEST(IsAnyPawnInFront, WithADelaySucceedsOnlyOnceThePawnStayedAheadThatLong) {
    BotArena scene;
    const glm::vec3 ahead = kBot + glm::vec3(0.0f, 0.0f, 6.0f);
    scene.Place(kBot, 0.0f, ahead, kFarCorner);
    const float step = scene.arena.world.DeltaTime();
    ASSERT_GT(step, 0.0f);
    // One and a half frames keep the comparison off an exact multiple of the step: 1 counted frame
    // is too short, 2 are enough.
    IsAnyPawnInFront node(&scene.Bot(), 10.0f, 1.5f * step); // used on the second look
    struct Look {
        bool userAhead;
        Node::State state;
        float aheadSteps; // what the node has counted, in frames
    } looks[] = {
        {true, Node::State::Fail, 1.0f},    {true, Node::State::Success, 2.0f},
        {true, Node::State::Success, 3.0f}, {false, Node::State::Fail, 0.0f}, // a break starts the count over
        {true, Node::State::Fail, 1.0f},    {true, Node::State::Success, 2.0f},
    };
    bool userAhead = true;
    for (std::size_t i = 0; i < std::size(looks); ++i) {
        SCOPED_TRACE(testing::Message() << "look " << i);
        // Frames run only when the pawn moves. Between the other looks the world stands still, so
        // the count grows by one step for each Evaluate and not with world time.
        if (looks[i].userAhead != userAhead) {
            userAhead = looks[i].userAhead;
            scene.arena.PlacePawn(0, userAhead ? ahead : kFarCorner, 0.0f);
            scene.arena.Frames(2); // the physics hears of the move
        }
        EXPECT_EQ(node.Evaluate(), looks[i].state);
        // The count goes on past the delay, to 3 frames on the third look, and drops to 0 as soon
        // as the pawn is gone.
        EXPECT_NEAR(node.AheadFor(), looks[i].aheadSteps * step, 1e-5f);
    }
}
