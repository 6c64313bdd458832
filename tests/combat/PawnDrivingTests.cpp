/*
 * These tests steer one pawn by stick input and measure the motion that results: speed, heading,
 * tilt and the drift pivot's angle. Input is set once and stays in force while the arena advances,
 * so a single SetInput drives many frames. Values that peak on the way are sampled after every
 * frame, the others are read at the end. Angles come from the transforms' direction vectors
 * through the two helpers below.
 */
#include "combat/PhysicsBody.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "support/ArenaTestContext.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>

using namespace Zindar::Testing;
using Quorv::Zindar::Game::Movement;

namespace {

// Angle between the transform's up and the world's up, whichever way it leans: upright gives 0,
// lying on its side gives 90. Rounding can push the dot product of two unit vectors slightly past
// 1, where acos returns NaN, hence the clamp.
float TiltDegrees(const Engine::Transform &t) {
    return glm::degrees(std::acos(std::clamp(glm::dot(t.Up(), glm::vec3(0, 1, 0)), -1.0f, 1.0f)));
}

// Yaw 0 looks along +z and positive yaw turns towards +x, so a forward of (1, 0, 0) gives 90. The
// result lies between -180 and 180, so subtracting two yaws is only right while the turn does not
// cross that seam.
float YawDegrees(const Engine::Transform &t) {
    const glm::vec3 f = t.Forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

} // namespace

TEST(Driving, FullThrottleApproachesTopSpeedWithoutExceedingIt) {
    ArenaTestContext arena;
    Quorv::Zindar::Game::Pawn &pawn = arena.PlacePawn(0, {-20.0f, 0.3f, -25.0f}, 0.0f);
    const float topSpeed = pawn.GetCar()->Data().TopSpeed();
    pawn.GetMovement().SetInput({0.0f, 1.0f});
    float fastest = 0.0f;
    // The speed is sampled every frame because an overshoot that settles again would not show in
    // the final speed.
    for (int frame = 0; frame < 150; ++frame) {
        arena.Frames(1);
        fastest = std::max(fastest, arena.Speed(0));
    }
    EXPECT_GT(arena.Speed(0), 0.9f * topSpeed);
    EXPECT_LT(fastest, 1.02f * topSpeed) << "the drive fades out at the top speed";
    EXPECT_EQ(pawn.GetMovement().CurrentState(), Movement::State::Normal);
    EXPECT_EQ(pawn.GetCar()->carState, Movement::State::Normal) << "the pawn copies the state into its car";
    const glm::vec3 p = pawn.GetTransform()->Position();
    EXPECT_NEAR(p.x, -20.0f, 0.5f) << "straight ahead";
    // Starting at z = -25, the car must have covered more than 35 units.
    EXPECT_GT(p.z, 10.0f);
    EXPECT_NEAR(p.y, 0.0f, 0.05f) << "the node sits on the bottom of the sphere, on the floor";
}

TEST(Driving, StickBehindTurnsOnFullLockAtTheTurnRate) {
    ArenaTestContext arena;
    Quorv::Zindar::Game::Pawn &pawn = arena.PlacePawn(0, {-20.0f, 0.3f, -20.0f}, 0.0f);
    arena.Simulate(0.2f); // settle on the floor
    const float turnRate = pawn.GetCar()->Data().TurnRate();
    const float before = YawDegrees(*pawn.GetTransform());
    // This stick direction lies 135 degrees to the right of the car's forward, more than it can
    // turn in the 0.2 seconds measured, so it stays on full lock throughout.
    pawn.GetMovement().SetInput(glm::normalize(glm::vec2(1.0f, -1.0f))); // behind and to the right
    arena.Simulate(0.2f);
    const float turned = YawDegrees(*pawn.GetTransform()) - before;
    // The margin is a tenth of the expected turn plus one degree. With a rate of 180 degrees a
    // second, 36 would be expected, give or take 4.6.
    EXPECT_NEAR(turned, turnRate * 0.2f, turnRate * 0.02f + 1.0f);
    EXPECT_LT(arena.Speed(0), 0.5f) << "no throttle while the stick points behind";
}

TEST(Driving, LeansOnTheRamp) {
    ArenaTestContext arena;
    Quorv::Zindar::Game::Pawn &pawn = arena.PlacePawn(0, {15.0f, 0.3f, -3.0f}, 0.0f);
    pawn.GetMovement().SetInput({0.0f, 1.0f});
    // A rise of 2.5 over 10 is about 14 degrees, so the steepest tilt has to land between roughly
    // 8.4 and 19.
    const float slope = glm::degrees(std::atan2(2.5f, 10.0f));
    float steepest = 0.0f;
    for (int frame = 0; frame < 70; ++frame) {
        arena.Frames(1);
        steepest = std::max(steepest, TiltDegrees(*pawn.GetTransform()));
    }
    EXPECT_GT(steepest, 0.6f * slope);
    EXPECT_LT(steepest, slope + 5.0f);
    EXPECT_GT(pawn.GetTransform()->Position().y, 0.5f) << "it climbed";
}

TEST(Driving, DriftSwingsTheBodyAndReleaseHandsTheAngleToTheHeading) {
    ArenaTestContext arena;
    Quorv::Zindar::Game::Pawn &pawn = arena.PlacePawn(0, {-20.0f, 0.3f, -25.0f}, 0.0f);
    pawn.GetMovement().SetInput({0.0f, 1.0f});
    // The car gathers speed straight ahead before the drift begins.
    arena.Simulate(0.5f);
    pawn.GetMovement().SetInput(glm::normalize(glm::vec2(0.6f, 1.0f))); // steer right
    pawn.GetMovement().SetCurrentState(Movement::State::Drifting);
    arena.Simulate(0.6f);
    // The pivot turns relative to the pawn, so its local yaw is the drift angle alone, without the
    // pawn's heading.
    Engine::Transform *pivot = pawn.GetMovement().DriftPivotTransform();
    const float pivotYaw = pivot->LocalEulerAngles().y;
    EXPECT_GT(pivotYaw, 15.0f) << "the body swings towards the drift target";
    EXPECT_LT(pivotYaw, pawn.GetCar()->Data().DriftRotationTarget() + 1.0f);
    EXPECT_EQ(pawn.GetCar()->carState, Movement::State::Drifting);

    // World yaw of the body, heading and drift angle together. It must be read before the state
    // changes, because leaving the drift sets the pivot's local angle back to zero.
    const float bodyYaw = YawDegrees(*pivot);
    pawn.GetMovement().SetCurrentState(Movement::State::Normal);
    arena.Frames(2); // one physics step at least
    EXPECT_NEAR(pivot->LocalEulerAngles().y, 0.0f, 1e-3f) << "the body is straight again";
    // The wide margin leaves room for steering, as the stick still points right during these two
    // frames.
    EXPECT_NEAR(YawDegrees(*pawn.GetTransform()), bodyYaw, 6.0f) << "the heading took over the body's angle";
}
