#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

#include <glm/vec4.hpp>
#include <gtest/gtest.h>

using namespace Engine;

// A map camera sees a box: a point's place on screen does not depend on how
// far it is, and the box is the size across and the aspect wide.
TEST(Camera, AnOrthographicCameraMapsItsBoxToTheScreenWhateverTheDepth) {
    World world;
    Camera *camera = world.CreateGameObject("map")->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10.0f);
    camera->SetClipPlanes(1.0f, 100.0f);
    camera->SetOrthographicSize(-3.0f); // logged and ignored
    ASSERT_FLOAT_EQ(camera->OrthographicSize(), 10.0f);
    struct Case {
        glm::vec3 point; // in front of the camera at the origin, looking along +z
        glm::vec2 screen;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 5.0f}, {0.0f, 0.0f}},
        {{20.0f, 10.0f, 5.0f}, {1.0f, 1.0f}},  // the top-right corner, with aspect 2
        {{20.0f, 10.0f, 90.0f}, {1.0f, 1.0f}}, // far away, the same place
        {{-10.0f, -5.0f, 50.0f}, {-0.5f, -0.5f}},
    };
    const glm::mat4 viewProjection = camera->ProjectionMatrix(2.0f) * camera->ViewMatrix();
    for (const Case &c : cases) {
        const glm::vec4 clip = viewProjection * glm::vec4(c.point, 1.0f);
        EXPECT_NEAR(clip.x / clip.w, c.screen.x, 1e-5f) << c.point.x << "," << c.point.y << "," << c.point.z;
        EXPECT_NEAR(clip.y / clip.w, c.screen.y, 1e-5f);
        EXPECT_LT(std::abs(clip.z / clip.w), 1.0f) << "between the clip planes";
    }
    camera->SetOrthographic(false);
    const glm::vec4 far = camera->ProjectionMatrix(2.0f) * camera->ViewMatrix() * glm::vec4(20.0f, 10.0f, 90.0f, 1.0f);
    EXPECT_LT(far.x / far.w, 0.5f) << "a perspective camera shrinks the far point towards the middle";
}
