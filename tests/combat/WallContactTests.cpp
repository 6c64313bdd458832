#include "combat/PhysicsBody.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "skills/SkillManager.h"
#include "support/ArenaTestContext.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Zindar::Testing;
using Quorv::Zindar::Game::Movement;

namespace {

float TiltDegrees(const Engine::Transform &t) {
    return glm::degrees(std::acos(std::clamp(glm::dot(t.Up(), glm::vec3(0, 1, 0)), -1.0f, 1.0f)));
}

glm::vec2 Stick(float yawDegrees) {
    const float r = glm::radians(yawDegrees);
    return {std::sin(r), std::cos(r)};
}

} // namespace

// Each car driven into the north wall (inner face at z = 60) at a slant,
// with ram presses or a drift held once under way, stays on the floor and
// upright and slides along the wall: a bump as it meets the wall at most,
// never riding up the face.
TEST(WallContact, APressedCarSlidesAlongTheWallWithItsWheelsOnTheFloor) {
    constexpr int kBumpFrames = 30; // meeting the wall may bounce the car for a moment
    enum class Extra { None, Ram, Drift };
    struct Case {
        float yaw;
        Extra extra;
    };
    const Case cases[] = {{0.0f, Extra::None}, {25.0f, Extra::None},  {-50.0f, Extra::Ram},  {40.0f, Extra::Ram},
                          {0.0f, Extra::Ram},  {30.0f, Extra::Drift}, {-65.0f, Extra::Drift}};
    ArenaTestContext::Options options;
    options.arena = "arena.json"; // long walls: a slide along one ends before a corner
    ArenaTestContext arena(options);
    for (int bot = 1; bot < arena.Manager().PlayerCount(); ++bot) // parked out of the way, far south
        arena.PlacePawn(bot, {-45.0f + 15.0f * static_cast<float>(bot), 0.3f, -52.0f}, 0.0f);
    for (int car = 0; car < 6; ++car)
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "car " << car << ", heading " << c.yaw << ", extra " << static_cast<int>(c.extra));
            const float x = c.yaw > 0.0f ? -20.0f : (c.yaw < 0.0f ? 20.0f : 0.0f);
            Quorv::Zindar::Game::Pawn &pawn = arena.PlacePawn(0, {x, 0.3f, 47.0f}, c.yaw, car);
            float highest = 0.0f, steepest = 0.0f, alongWall = 0.0f;
            int pressedFrames = 0, raisedFrames = 0;
            for (int frame = 0; frame < 240; ++frame) {
                pawn.GetMovement().SetInput(Stick(c.yaw));
                if (c.extra == Extra::Ram && frame % 50 == 25) pawn.SkillManager().UseDefaultSkill();
                if (c.extra == Extra::Drift && frame > 40)
                    pawn.GetMovement().SetCurrentState(Movement::State::Drifting);
                arena.Frames(1);
                const glm::vec3 p = pawn.GetTransform()->Position();
                steepest = std::max(steepest, TiltDegrees(*pawn.GetTransform()));
                if (p.z < 59.0f) continue; // not at the wall yet
                ++pressedFrames;
                highest = std::max(highest, p.y);
                if (pressedFrames > kBumpFrames && p.y > 0.05f) ++raisedFrames;
                alongWall = std::max(alongWall, std::fabs(pawn.GetMovement().GetPhysicsBody()->Body()->Velocity().x));
            }
            ASSERT_LT(std::fabs(pawn.GetTransform()->Position().x), 58.0f) << "the slide ended before a corner";
            EXPECT_GT(pressedFrames, 30) << "it reached the wall and stayed against it";
            EXPECT_LT(highest, 0.2f) << "a bump at most";
            EXPECT_EQ(raisedFrames, 0) << "frames off the floor once at the wall: it does not ride up it";
            EXPECT_LT(pawn.GetTransform()->Position().y, 0.05f) << "and ends on the floor";
            EXPECT_LT(steepest, 5.0f) << "a flat floor keeps the car upright";
            if (std::fabs(c.yaw) >= 25.0f) {
                EXPECT_GT(alongWall, 2.0f) << "a slanted push slides along the wall";
            }
        }
}

// Whole matches of bots on the arena with ramps and obstacles: nobody's up
// direction tips past 60 degrees (blasts throw the bodies, never tilt the
// cars), and nobody rides up a wall.
TEST(WallContact, NoPawnTipsOverOrClimbsAWallInSeededMatches) {
    constexpr float kWallFace = 60.0f; // the arena's inner wall faces, from its middle
    constexpr int kFrames = 90 * 60;
    for (std::uint64_t seed : {1u, 3u, 7u, 11u, 19u, 23u, 42u, 99u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Engine::Random::Seed(seed);
        ArenaTestContext::Options options;
        options.players = 10;
        options.arena = "arena.json";
        options.botsThink = true;
        ArenaTestContext arena(options);
        float steepest = 0.0f;
        int wallFrames = 0, longestUpWall = 0;
        int upWall[10] = {};
        for (int frame = 0; frame < kFrames; ++frame) {
            arena.Frames(1);
            for (int id = 0; id < 10; ++id) {
                Quorv::Zindar::Game::Pawn *pawn = arena.Participant(id).CurrentPawn();
                if (!pawn || !pawn->GetCar() || !pawn->GetMovement().GetPhysicsBody()) {
                    upWall[id] = 0;
                    continue;
                }
                const Engine::Transform &t = *pawn->GetTransform();
                steepest = std::max(steepest, TiltDegrees(t));
                const glm::vec3 p = t.Position();
                const bool atWall = std::max(std::fabs(p.x), std::fabs(p.z)) > kWallFace - 0.7f;
                if (atWall) ++wallFrames;
                // a blast may throw a car at a wall; riding up it for half a second is climbing
                upWall[id] = atWall && p.y > 0.15f ? upWall[id] + 1 : 0;
                longestUpWall = std::max(longestUpWall, upWall[id]);
            }
        }
        EXPECT_LE(steepest, 60.0f);
        EXPECT_LT(longestUpWall, 30) << "frames a car spent up against a wall";
        EXPECT_GT(wallFrames, 0) << "the bots met the walls at all";
    }
}
