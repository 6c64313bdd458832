/*
 * Drives the follow camera by hand through a small rig and checks where it ends up and what it
 * looks at. Each step moves the target, lets the camera capture it as a physics state and then
 * places the camera for a drawn frame, blended between the last two captures. The tests cover
 * framing, smoothed turning, blending, a lost or replaced target, shaking, and walls or blocks
 * that would hide the car. Those with obstacles also create a physics world and run a frame,
 * because the camera can only avoid colliders that have entered it.
 */
#include "combat/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>

namespace {

using Quorv::Zindar::Game::FollowCamera;

// A world with a bare object as the car and one camera. The camera has no target at first, so that
// a test can set the framing or the obstacle mask before it calls SetTarget.
struct CameraRig {
    Engine::World world;
    Engine::GameObject *target = nullptr;
    FollowCamera *camera = nullptr;

    CameraRig() {
        Engine::World::ConstructionScope scope(world);
        target = world.CreateGameObject("Car");
        camera = world.CreateGameObject("Camera")->AddComponent<FollowCamera>();
    }
    Engine::Transform &Target() { return target->GetTransform(); }
    glm::vec3 CameraPosition() { return camera->GetGameObject()->GetTransform().Position(); }
    glm::vec3 CameraForward() { return camera->GetGameObject()->GetTransform().Forward(); }
    // one physics step and one drawn frame at the end of it
    void Step(glm::vec3 position, float yawDegrees, float frameSeconds = 0.02f) {
        Target().SetPosition(position);
        Target().SetEulerAngles({0.0f, yawDegrees, 0.0f});
        // The capture has to follow the move, since it records where the target stands now. The 1
        // passed to Place then shows exactly that newest state.
        camera->CaptureTargetInternal();
        camera->Place(1.0f, frameSeconds);
    }
};

TEST(FollowCamera, SitsBehindAndAboveLookingAheadOfTheCar) {
    // The default framing, also used by the rig's camera, so the expected places follow the
    // defaults if those are tuned.
    const FollowCamera::Framing framing;
    struct Case {
        float yaw;
        glm::vec3 behind; // unit direction from the car to the camera, on the ground
    };
    // Yaw 0 faces +z and puts the camera towards -z. Yaw 90 faces +x and puts it towards -x.
    const Case cases[] = {{0.0f, {0, 0, -1}}, {90.0f, {-1, 0, 0}}, {180.0f, {0, 0, 1}}, {-90.0f, {1, 0, 0}}};
    for (const Case &c : cases) {
        CameraRig rig;
        rig.camera->SetTarget(&rig.Target());
        const glm::vec3 car{10.0f, 0.0f, -5.0f};
        // One step is enough: the first placement on a new target is not smoothed.
        rig.Step(car, c.yaw);
        const glm::vec3 expected = car + c.behind * framing.distance + glm::vec3(0, framing.height, 0);
        EXPECT_LT(glm::distance(rig.CameraPosition(), expected), 1e-3f) << "yaw " << c.yaw;
        // it looks down at a point in front of the car, not at the car itself
        const glm::vec3 lookAt = car - c.behind * framing.lookAhead + glm::vec3(0, framing.lookHeight, 0);
        // A dot product above 0.9999 allows less than one degree between the two directions.
        EXPECT_GT(glm::dot(rig.CameraForward(), glm::normalize(lookAt - rig.CameraPosition())), 0.9999f)
            << "yaw " << c.yaw;
        EXPECT_LT(rig.CameraForward().y, 0.0f);
    }
}

TEST(FollowCamera, TurnsAfterTheCarSmoothlyTheShortWayRound) {
    CameraRig rig;
    rig.camera->SetTarget(&rig.Target());
    rig.Step({0, 0, 0}, 170.0f);
    // the car swings across the ±180° seam: the camera must follow by 20°, not sweep 340°
    rig.Step({0, 0, 0}, -170.0f, 1.0f / 60.0f);
    const float afterOneFrame = rig.camera->Yaw();
    // std::remainder folds the difference into -180 to 180: -170 - 170 = -340 becomes 20. Turning
    // the long way round would first widen this gap beyond 20.
    const float gapAfterOne = std::abs(std::remainder(-170.0f - afterOneFrame, 360.0f));
    EXPECT_GT(gapAfterOne, 1.0f) << "one frame closes only part of the turn";
    EXPECT_LT(gapAfterOne, 20.0f) << "and turns the short way";
    for (int i = 0; i < 120; ++i) rig.Step({0, 0, 0}, -170.0f, 1.0f / 60.0f);
    EXPECT_LT(std::abs(std::remainder(-170.0f - rig.camera->Yaw(), 360.0f)), 0.1f) << "settled after two seconds";
}

TEST(FollowCamera, DrawsBetweenTheLastTwoPhysicsStates) {
    CameraRig rig;
    FollowCamera::Framing instant;
    instant.positionTime = 0.0f; // no smoothing: the placement shows the blend alone
    instant.turnTime = 0.0f;
    rig.camera->SetFraming(instant);
    rig.camera->SetTarget(&rig.Target());
    rig.Step({0, 0, 0}, 0.0f);
    // A second capture, so the blend runs from z = 0 to z = 2.
    rig.Target().SetPosition({0, 0, 2});
    rig.camera->CaptureTargetInternal();
    rig.camera->Place(0.25f, 0.02f);
    // A quarter of the way from 0 to 2 is 0.5, and the camera sits the framing distance behind
    // that.
    EXPECT_NEAR(rig.CameraPosition().z, 0.5f - instant.distance, 1e-4f);
    // Placing again without a new capture blends the same two states, as when several frames are
    // drawn within one physics step.
    rig.camera->Place(1.0f, 0.02f);
    EXPECT_NEAR(rig.CameraPosition().z, 2.0f - instant.distance, 1e-4f);
}

TEST(FollowCamera, WithoutATargetStaysAndANewTargetIsTakenWhereItStands) {
    CameraRig rig;
    rig.camera->SetTarget(&rig.Target());
    rig.Step({0, 0, 0}, 0.0f);
    const glm::vec3 overWreck = rig.CameraPosition();
    rig.camera->SetTarget(nullptr); // the car died
    // Even a long frame of half a second must not move a camera that has no target.
    rig.camera->Place(1.0f, 0.5f);
    EXPECT_EQ(rig.CameraPosition(), overWreck);

    Engine::GameObject *respawned = rig.world.CreateGameObject("NextCar");
    respawned->GetTransform().SetPosition({50, 0, 50});
    rig.camera->SetTarget(&respawned->GetTransform());
    // No capture came before this, so setting the target alone must take over its position.
    rig.camera->Place(1.0f, 1.0f / 60.0f);
    const FollowCamera::Framing framing;
    // The framed place lies within the diagonal of distance and height, plus half a metre to
    // spare. A camera gliding over from the origin would still be about 70 m away.
    EXPECT_LT(glm::distance(rig.CameraPosition(), glm::vec3(50, 0, 50)),
              glm::length(glm::vec2(framing.distance, framing.height)) + 0.5f)
        << "no glide across the arena from the last place";
}

TEST(FollowCamera, AWallBehindTheCarPullsTheCameraInInsteadOfHidingTheCar) {
    CameraRig rig;
    Engine::PhysicsWorld physics(rig.world);
    // The mask has one bit per layer, and the wall is on layer 6.
    constexpr std::uint32_t kWalls = 1u << 6;
    {
        Engine::World::ConstructionScope scope(rig.world);
        Engine::GameObject *wall = rig.world.CreateGameObject("Wall");
        wall->SetLayer(6);
        // 4 m behind a car at the origin facing +z, taller than the camera flies
        wall->GetTransform().SetPosition({0.0f, 10.0f, -4.0f});
        // One metre thick around z = -4, so its faces are at -3.5 and -4.5, the two limits checked
        // below.
        wall->AddComponent<Engine::BoxCollider>()->SetSize({20.0f, 20.0f, 1.0f});
    }
    rig.world.RunFrames(1); // the wall enters the physics world
    rig.camera->SetObstacleMask(kWalls);
    rig.camera->SetTarget(&rig.Target());
    rig.Step({0, 0, 0}, 0.0f);
    EXPECT_LT(rig.CameraPosition().z, 0.0f) << "still behind the car";
    EXPECT_GT(rig.CameraPosition().z, -3.5f) << "on the car's side of the wall";

    rig.camera->SetObstacleMask(0); // walls ignored: the camera sits beyond it, as framed
    rig.Step({0, 0, 0}, 0.0f);
    EXPECT_LT(rig.CameraPosition().z, -4.5f);
    // Above 10 and still below the wall's top at 20, so the wall really stands in the way of the
    // framed place.
    EXPECT_GT(rig.CameraPosition().y, 10.0f);
}

// A car backed against a tall wall: pulling in along the line to the car
// would put the camera inside the car's body.
TEST(FollowCamera, AWallAtTheCarsBackNeverPullsTheCameraIntoTheCar) {
    const FollowCamera::Framing framing;
    // From almost touching the car to a gap that still leaves too little room for the framed
    // distance.
    for (float gap : {0.3f, 1.0f, 2.0f}) {
        CameraRig rig;
        Engine::PhysicsWorld physics(rig.world);
        {
            Engine::World::ConstructionScope scope(rig.world);
            Engine::GameObject *wall = rig.world.CreateGameObject("Wall");
            wall->SetLayer(6);
            // Half the thickness behind the gap, which puts the near face at z = -gap: for 0.3 the
            // centre is at -0.8 and the face at -0.3.
            wall->GetTransform().SetPosition({0.0f, 30.0f, -gap - 0.5f});
            wall->AddComponent<Engine::BoxCollider>()->SetSize({40.0f, 60.0f, 1.0f});
        }
        rig.world.RunFrames(1);
        rig.camera->SetObstacleMask(1u << 6);
        rig.camera->SetTarget(&rig.Target());
        // 30 frames of 0.02 s give the smoothing 0.6 s to settle.
        for (int frame = 0; frame < 30; ++frame) rig.Step({0, 0, 0}, 0.0f);
        // The point in the car from which the smallest allowed camera distance is measured.
        const glm::vec3 body{0.0f, framing.eyeHeight, 0.0f};
        EXPECT_GE(glm::distance(rig.CameraPosition(), body), framing.nearest - 1e-3f) << "gap " << gap;
        EXPECT_GT(rig.CameraPosition().y, framing.height * 0.5f) << "from high over the car, gap " << gap;
        EXPECT_GT(rig.CameraPosition().z, -gap) << "on the car's side of the wall, gap " << gap;
        // Below -0.5 the view points more than 30 degrees downwards.
        EXPECT_LT(rig.CameraForward().y, -0.5f) << "looking down at it, gap " << gap;
    }
}

TEST(FollowCamera, AShakeMovesTheViewBrieflyAndAWeakerOneDoesNotCutItShort) {
    CameraRig rig;
    rig.camera->SetTarget(&rig.Target());
    rig.Step({0, 0, 0}, 0.0f);
    const glm::vec3 rest = rig.CameraPosition();
    rig.camera->Shake(1.0f);
    // The weaker shake comes second on purpose: it must not replace the stronger one still
    // running.
    rig.camera->Shake(0.2f);
    // The car has not moved, so any change in the camera's position comes from the shake.
    rig.Step({0, 0, 0}, 0.0f, 1.0f / 60.0f);
    const float moved = glm::distance(rig.CameraPosition(), rest);
    EXPECT_GT(moved, 0.01f);
    // At full strength the framing's shakeMetres is the limit of the movement.
    EXPECT_LT(moved, rig.camera->GetFraming().shakeMetres + 1e-3f);
    // Another half second, by which time the shake has to be over.
    for (int frame = 0; frame < 30; ++frame) rig.Step({0, 0, 0}, 0.0f, 1.0f / 60.0f);
    EXPECT_EQ(rig.camera->ShakeLeft(), 0.0f);
    EXPECT_LT(glm::distance(rig.CameraPosition(), rest), 1e-3f) << "back at rest";
}

TEST(FollowCamera, AnObstacleBetweenTheCarAndTheCameraIsClimbedOverAndLeftBehind) {
    CameraRig rig;
    Engine::PhysicsWorld physics(rig.world);
    // A layer number and not a mask, so it is shifted wherever a mask is needed.
    constexpr int kObstacles = 6;
    Engine::GameObject *block = nullptr;
    {
        Engine::World::ConstructionScope scope(rig.world);
        block = rig.world.CreateGameObject("Block");
        block->SetLayer(kObstacles);
        // 3 m behind a car at the origin facing +z, tall enough to hide it from the framed place
        block->GetTransform().SetPosition({0.0f, 3.0f, -3.0f});
        // Reaches from the ground to 6 m and from z = -3.5 to -2.5, across the line from the car
        // to the camera.
        block->AddComponent<Engine::BoxCollider>()->SetSize({10.0f, 6.0f, 1.0f});
    }
    rig.world.RunFrames(1);
    rig.camera->SetObstacleMask(1u << kObstacles);
    rig.camera->SetTarget(&rig.Target());
    rig.Step({0, 0, 0}, 0.0f);
    const FollowCamera::Framing framing;
    const glm::vec3 body{0.0f, framing.eyeHeight, 0.0f};
    // Casts a ray from the car's body to the camera and no further, so an obstacle beyond the
    // camera does not count as hiding the car.
    const auto seen = [&] {
        const glm::vec3 toCamera = rig.CameraPosition() - body;
        return !Engine::Physics::Raycast(body, glm::normalize(toCamera), glm::length(toCamera), 1u << kObstacles);
    };
    EXPECT_TRUE(seen()) << "the car's body is in view";
    EXPECT_GT(rig.CameraPosition().y, framing.height) << "by climbing, not by diving under";

    block->SetActive(false); // driven past it
    // The physics world has to run a frame to drop the collider that was just switched off.
    rig.world.RunFrames(1);
    // One second for the smoothing to bring the camera down again.
    for (int i = 0; i < 60; ++i) rig.Step({0, 0, 0}, 0.0f, 1.0f / 60.0f);
    EXPECT_NEAR(rig.CameraPosition().y, framing.height, 0.05f) << "back down to the framing";
}

} // namespace
