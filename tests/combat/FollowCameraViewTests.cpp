#include "combat/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "support/ArenaTestContext.h"
#include "ui/ThreatView.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>

using namespace Zindar::Testing;
using Quorv::Zindar::Game::FollowCamera;

// A car coming up on the user's from behind is in view by the time it is
// 10 m away, in a wide window and in a small one, straight behind or from
// either side behind.
TEST(FollowCameraView, ACarComingUpFromBehindIsInViewWithinTenMetres) {
    struct Case {
        float fromYaw;    // degrees round from straight behind
        bool userDrives;  // the user's car moving away at its top speed, or parked
        glm::vec2 window; // pixels
    };
    const Case cases[] = {{0.0f, true, {1280, 720}},
                          {0.0f, false, {320, 200}},
                          {40.0f, false, {1280, 720}},
                          {-40.0f, true, {320, 200}},
                          {70.0f, false, {320, 200}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.fromYaw << ", user drives " << c.userDrives << ", window "
                                        << c.window.x << "x" << c.window.y);
        ArenaTestContext arena;
        Engine::Camera *camera = nullptr;
        FollowCamera *follow = nullptr;
        {
            Engine::World::ConstructionScope scope(arena.world);
            Engine::GameObject *object = arena.world.CreateGameObject("MainCamera");
            camera = object->AddComponent<Engine::Camera>();
            camera->SetFieldOfView(60.0f);
            follow = object->AddComponent<FollowCamera>();
        }
        // the bus, slowest of the cars, chased by the sedan, the fastest
        Quorv::Zindar::Game::Pawn &user = arena.PlacePawn(0, {0.0f, 0.3f, -12.0f}, 0.0f, 1);
        const float a = glm::radians(c.fromYaw);
        const glm::vec3 start = glm::vec3(0.0f, 0.3f, -12.0f) + 16.0f * glm::vec3(std::sin(a), 0.0f, -std::cos(a));
        Quorv::Zindar::Game::Pawn &chaser = arena.PlacePawn(1, start, 0.0f, 4);
        follow->SetTarget(user.GetTransform());
        int seen = 0, near = 0;
        for (int frame = 0; frame < 240; ++frame) {
            user.GetMovement().SetInput(c.userDrives ? glm::vec2(0.0f, 1.0f) : glm::vec2(0.0f));
            const glm::vec3 to = user.GetTransform()->Position() - chaser.GetTransform()->Position();
            chaser.GetMovement().SetInput(glm::normalize(glm::vec2(to.x, to.z)));
            arena.Frames(1);
            follow->CaptureTargetInternal();
            follow->Place(1.0f, 1.0f / 60.0f);
            const float distance = glm::distance(user.GetTransform()->Position(), chaser.GetTransform()->Position());
            if (distance > 10.0f || distance < 3.0f) continue;
            ++near;
            const auto view = Quorv::Zindar::UI::ThreatView::Of(*camera, c.window);
            if (view.OnScreen(chaser.GetTransform()->Position())) ++seen;
        }
        EXPECT_GT(near, 5) << "the chaser came within 10 m";
        EXPECT_EQ(seen, near) << "it was in view all the while";
    }
}
