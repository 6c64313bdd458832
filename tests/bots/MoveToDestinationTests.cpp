/*
 * Checks how the node turns a destination on the bot's blackboard into driving: it plans a path,
 * aims the stick at the next corner and picks normal driving or drifting. Each test places the
 * pawns, writes the destination, calls Evaluate and reads the result from the pawn's Movement and
 * from the node's own accessors. Drift, cool-down and aim error are timed inside the node, one
 * world step per Evaluate, so those tests call it in a loop without advancing the world and the
 * bot stays where it was placed.
 */
#include "bots/BotArena.h"
#include "bots/MoveToDestination.h"
#include "combat/Movement.h"

#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include <cmath>

using namespace Zindar::Testing;
using Quorv::Zindar::BehaviourNodes::MoveToDestination;
using Quorv::Zindar::BehaviourNodes::Node;
using Quorv::Zindar::Game::Movement;
using Quorv::Zindar::Players::Bot;

namespace {

constexpr glm::vec3 kBot{-20.0f, 0.3f, -20.0f};
// The two pawns not under test are parked in these corners, 40 units from the bot, to keep them
// off its path.
constexpr glm::vec3 kFarCorner{20.0f, 0.3f, 20.0f};
constexpr glm::vec3 kOtherFarCorner{20.0f, 0.3f, -20.0f};

// The signed angle from `from` to `to` on the ground plane, in degrees.
float DegreesBetween(glm::vec2 from, glm::vec2 to) {
    // The cross product gives the sign and the dot product the side: from (1, 0) to (0, 1) they
    // are 1 and 0, which makes +90 degrees. A zero-length argument gives 0.
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

// World z becomes the second component, as in the stick input, so the two can be compared
// directly.
glm::vec2 Flat(glm::vec3 v) { return {v.x, v.z}; }

} // namespace

TEST(MoveToDestination, SteersStraightAtAnOpenDestinationAndDriftsOnlyNearTheCorner) {
    struct Case {
        glm::vec3 offset;     // of the destination from the bot, across open floor
        // Compared with the distance left to the end of the path: (8, 8) is 11.3 units away,
        // inside 12, and (-6, 20) is 20.9 away, inside 25, while 20 units straight ahead lie
        // outside 12.
        float driftThreshold; // the node's
        bool drift;           // the node may drift
        Movement::State state;
    } cases[] = {
        {{0.0f, 0.0f, 20.0f}, 12.0f, true, Movement::State::Normal},    // far from the end: plain driving
        {{8.0f, 0.0f, 8.0f}, 12.0f, true, Movement::State::Drifting},   // the end within the threshold
        {{8.0f, 0.0f, 8.0f}, 12.0f, false, Movement::State::Normal},    // a driver that never drifts
        {{-6.0f, 0.0f, 20.0f}, 25.0f, true, Movement::State::Drifting}, // a wide threshold
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.offset.x << ", " << c.offset.z << " drift " << c.drift);
        BotArena scene;
        scene.Place(kBot, 0.0f, kFarCorner, kOtherFarCorner);
        const glm::vec3 destination = kBot + c.offset;
        scene.Blackboard().Set(Bot::DestinationKey, destination);
        // The two values of 1 are the longest drift and the cool-down, in seconds. A single look
        // is far shorter than either, so they do not affect these cases.
        MoveToDestination node(&scene.Bot(), c.driftThreshold, 1.0f, 1.0f, c.drift);
        ASSERT_EQ(node.Evaluate(), Node::State::Success);

        // Two corners are the start and the destination.
        ASSERT_EQ(node.Corners().size(), 2u) << "open floor: a straight path";
        const Movement &movement = scene.arena.PawnOf(1).GetMovement();
        EXPECT_EQ(movement.CurrentState(), c.state);
        const glm::vec2 input = movement.Input();
        EXPECT_LE(glm::length(input), 1.0f + 1e-5f) << "a stick input";
        // Measured from where the pawn's node stands after the physics settled, which need not be
        // exactly kBot.
        EXPECT_NEAR(DegreesBetween(Flat(destination - scene.NodeOf(1)), input), 0.0f, 1.0f);
    }
}

TEST(MoveToDestination, GoesRoundAnObstacleByItsCorners) {
    BotArena scene;
    // the block at (-15, 15) stands between the bot and its destination
    const glm::vec3 start{-15.0f, 0.3f, 8.0f};
    const glm::vec3 destination{-15.0f, 0.0f, 22.0f};
    scene.Place(start, 0.0f, kFarCorner, kOtherFarCorner);
    scene.Blackboard().Set(Bot::DestinationKey, destination);
    MoveToDestination node(&scene.Bot(), 12.0f, 1.0f, 1.0f);
    ASSERT_EQ(node.Evaluate(), Node::State::Success);
    // More than two corners means the path bends. Corner 0 is the start, so corner 1 is the first
    // one to steer at, and the assertion also guards that index.
    ASSERT_GT(node.Corners().size(), 2u);
    const glm::vec3 corner = node.Corners()[1];
    EXPECT_GT(std::fabs(corner.x + 15.0f), 2.0f) << "the first corner clears the block's side";
    const glm::vec2 input = scene.arena.PawnOf(1).GetMovement().Input();
    EXPECT_NEAR(DegreesBetween(Flat(corner - scene.NodeOf(1)), input), 0.0f, 1.0f) << "aimed at that corner";
    // Start and destination share x = -15, so the direct line runs along +z, through the block.
    // The stick has to point more than 5 degrees away from it.
    EXPECT_GT(std::fabs(DegreesBetween(Flat(destination - start), input)), 5.0f) << "not through the block";
}

TEST(MoveToDestination, FailsWithNothingToDriveTo) {
    BotArena scene;
    scene.Place(kBot, 0.0f, kFarCorner, kOtherFarCorner);
    MoveToDestination node(&scene.Bot(), 12.0f, 1.0f, 1.0f);
    scene.Blackboard().Set(Bot::DestinationKey, scene.NodeOf(1));
    EXPECT_EQ(node.Evaluate(), Node::State::Fail) << "already there: no corner to steer at";

    // A reachable destination again, so that the second failure can come only from the missing
    // pawn.
    scene.Blackboard().Set(Bot::DestinationKey, kBot + glm::vec3(0.0f, 0.0f, 20.0f));
    scene.KillBot();
    ASSERT_EQ(scene.Bot().CurrentPawn(), nullptr);
    EXPECT_EQ(node.Evaluate(), Node::State::Fail) << "no pawn";
}

TEST(MoveToDestination, ADriftLastsItsMaximumThenCoolsDownBeforeTheNext) {
    BotArena scene;
    scene.Place(kBot, 0.0f, kFarCorner, kOtherFarCorner);
    scene.Blackboard().Set(Bot::DestinationKey, kBot + glm::vec3(0.0f, 0.0f, 6.0f)); // inside the threshold
    const float step = scene.arena.world.DeltaTime();
    ASSERT_GT(step, 0.0f);
    // half steps apart from every sum of whole steps, so no comparison sits on an edge
    MoveToDestination node(&scene.Bot(), 12.0f, 1.5f * step, 2.5f * step);
    const Movement &movement = scene.arena.PawnOf(1).GetMovement();
    // With a maximum of 1.5 steps and a cool-down of 2.5, the drift reaches 2 steps on look 1 and
    // starts the cool-down. That runs 2.5, 1.5, 0.5, -0.5, and the look that takes it below zero
    // still drives normally while it clears the drift's length. Only the look after that drifts
    // again.
    struct Look {
        Movement::State state;
        float driftSteps;    // the drift's length so far, in frames
        float cooldownSteps; // what is left of the cool-down, in frames; <= 0: none
    } looks[] = {
        {Movement::State::Drifting, 1.0f, 0.0f},
        {Movement::State::Drifting, 2.0f, 2.5f}, // the maximum reached: the cool-down starts
        {Movement::State::Normal, 2.0f, 1.5f},
        {Movement::State::Normal, 2.0f, 0.5f},
        {Movement::State::Normal, 0.0f, -0.5f}, // cooled down: the drift's length starts over
        {Movement::State::Drifting, 1.0f, -0.5f},
    };
    for (std::size_t i = 0; i < std::size(looks); ++i) {
        SCOPED_TRACE(testing::Message() << "look " << i);
        ASSERT_EQ(node.Evaluate(), Node::State::Success);
        EXPECT_EQ(movement.CurrentState(), looks[i].state);
        EXPECT_NEAR(node.CurrentDriftDuration(), looks[i].driftSteps * step, 1e-5f);
        EXPECT_NEAR(node.CurrentDriftCooldown(), looks[i].cooldownSteps * step, 1e-5f);
    }
}

TEST(MoveToDestination, AClumsyDriverSteersOffThePathByAtMostItsAimErrorHeldForAnInterval) {
    BotArena scene;
    scene.Place(kBot, 0.0f, kFarCorner, kOtherFarCorner);
    const glm::vec3 destination = kBot + glm::vec3(10.0f, 0.0f, 30.0f);
    scene.Blackboard().Set(Bot::DestinationKey, destination);
    const float step = scene.arena.world.DeltaTime();
    constexpr float kAimError = 30.0f;
    constexpr int kLooksPerError = 3;
    // Drifting is off, so the aim error alone can turn the stick. The interval is 2.5 steps: an
    // error drawn on look 0 holds for looks 1 and 2, and look 3 draws the next.
    MoveToDestination node(&scene.Bot(), 1.0f, 1.0f, 1.0f, false, kAimError, (kLooksPerError - 0.5f) * step);
    const Movement &movement = scene.arena.PawnOf(1).GetMovement();
    // Taken once, before the loop, because the bot does not move while the node is evaluated.
    const glm::vec2 path = Flat(destination - scene.NodeOf(1));
    float held = 0.0f;
    bool someOffPath = false;
    // 24 looks, which makes eight draws of three looks each.
    for (int look = 0; look < 8 * kLooksPerError; ++look) {
        SCOPED_TRACE(testing::Message() << "look " << look);
        ASSERT_EQ(node.Evaluate(), Node::State::Success);
        const float off = DegreesBetween(path, movement.Input());
        EXPECT_LE(std::fabs(off), kAimError + 1e-3f);
        if (look % kLooksPerError == 0)
            held = off; // a new error is drawn
        else
            EXPECT_NEAR(off, held, 1e-3f) << "the error holds for its interval";
        // One draw more than a degree off is enough. A single draw may well come out nearly
        // straight, so no draw is checked for it alone.
        someOffPath = someOffPath || std::fabs(off) > 1.0f;
    }
    EXPECT_TRUE(someOffPath) << "eight draws of up to 30 degrees are not all straight";
}
