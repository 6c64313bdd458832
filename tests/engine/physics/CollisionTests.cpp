/*
 * Drives small physics scenes step by step and checks which solid contacts are reported and where
 * bodies end up. The landing cases share a fixture with a floor, a falling box and a contact log
 * on each; the others build their own scene, three of them with a triangle mesh as ground. Changes
 * to layers, colliders or velocities are made between runs of steps, and logs and positions are
 * read afterwards, so the step counts decide how far things have moved.
 */
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace PhysicsTest;

namespace {

// A 1 x 1 x 1 box dropped from y = 2 onto a floor whose top is at y = 0.
class Landing : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the scene, the logs and their counts start
    // fresh every time.
    void SetUp() override {
        floor = scene.Box("floor", {0, -0.5f, 0}, {10, 1, 10});
        floorLog = floor->GetGameObject()->AddComponent<ContactLog>();
        box = scene.FallingBox("box", {0, 2, 0}, {1, 1, 1});
        boxLog = box->GetGameObject()->AddComponent<ContactLog>();
    }

    PhysicsScene scene;
    BoxCollider *floor = nullptr;
    ContactLog *floorLog = nullptr;
    Rigidbody *box = nullptr;
    ContactLog *boxLog = nullptr;
};

} // namespace

TEST_F(Landing, CollisionEnterComesOnceToBothSides) {
    scene.Step(100);
    // The front() calls below need an entry in each log, so a wrong count has to end the test
    // here.
    ASSERT_EQ(boxLog->Count("collision"), 1) << "resting afterwards is not a new contact";
    ASSERT_EQ(floorLog->Count("collision"), 1);
    EXPECT_NEAR(box->Position().y, 0.5f, 0.02f) << "the floor holds it";

    const Collision &seenByBox = boxLog->collisions.front();
    EXPECT_EQ(seenByBox.collider, floor);
    // The floor has a collider but no Rigidbody, so the box is told of a null body.
    EXPECT_EQ(seenByBox.rigidbody, nullptr);
    EXPECT_EQ(seenByBox.gameObject, floor->GetGameObject());
    ASSERT_GE(seenByBox.ContactCount(), 1);
    EXPECT_NEAR(seenByBox.GetContact(0).normal.y, 1.0f, 1e-3f) << "from the floor towards the box";
    EXPECT_NEAR(seenByBox.GetContact(0).point.y, 0.0f, 0.05f);
    // The box moves down, yet the value is positive: it is the other side's velocity minus the
    // receiver's own, here 0 - (-v). The floor's record below therefore has the opposite sign.
    EXPECT_GT(seenByBox.relativeVelocity.y, 4.0f) << "it hit the floor at about 6 units per second";
    EXPECT_GT(seenByBox.impulse.y, 0.0f);

    const Collision &seenByFloor = floorLog->collisions.front();
    EXPECT_EQ(seenByFloor.collider, box->GetComponent<Collider>());
    EXPECT_EQ(seenByFloor.rigidbody, box);
    EXPECT_NEAR(seenByFloor.GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(seenByFloor.relativeVelocity.y, -seenByBox.relativeVelocity.y);
}

TEST_F(Landing, SeparatedLayersPassThroughEachOther) {
    scene.physics.SetLayerCollision(6, 7, false);
    // Asked with the layers swapped, because one call has to switch off the pair in both orders.
    EXPECT_FALSE(scene.physics.LayersCollide(7, 6));
    floor->GetGameObject()->SetLayer(6);
    box->GetGameObject()->SetLayer(7);
    scene.Step(60);
    EXPECT_LT(box->Position().y, -1.0f);
    EXPECT_EQ(boxLog->Count("collision"), 0);
}

TEST_F(Landing, MatrixChangedWhileRestingTakesEffectAtOnce) {
    floor->GetGameObject()->SetLayer(6);
    box->GetGameObject()->SetLayer(7);
    scene.Step(100);
    ASSERT_NEAR(box->Position().y, 0.5f, 0.02f);
    // The box already rests on the floor here, so the existing contact has to be dropped, not just
    // new ones refused.
    scene.physics.SetLayerCollision(6, 7, false);
    scene.Step(30);
    EXPECT_LT(box->Position().y, 0.0f);
}

TEST_F(Landing, DisabledFloorLetsGoAndEnabledAgainGivesAFreshEnter) {
    scene.Step(100);
    ASSERT_EQ(boxLog->Count("collision"), 1);
    floor->SetEnabled(false);
    scene.Step(5);
    // Resting height is 0.5, so five steps (0.1 s) must be enough to sink more than 0.05.
    EXPECT_LT(box->Position().y, 0.45f);
    // At 0.6 the underside is 0.1 above the floor. Clearing that gap and the speed gained while
    // sinking makes the next touch a clean landing, which brings the running count to 2.
    box->GetTransform()->SetPosition({0, 0.6f, 0});
    box->SetVelocity({0, 0, 0});
    floor->SetEnabled(true);
    scene.Step(30);
    EXPECT_EQ(boxLog->Count("collision"), 2);
    EXPECT_NEAR(box->Position().y, 0.5f, 0.02f);
}

TEST(Collision, StaticVolumesAndKinematicBodiesDoNotReportAmongThemselves) {
    PhysicsScene scene;
    BoxCollider *wall = scene.Box("wall", {0, 0, 0}, {2, 2, 2});
    auto *wallLog = wall->GetGameObject()->AddComponent<ContactLog>();
    // The platform spans 0 to 1 on x, inside the wall's -1 to 1, so the two overlap from the first
    // step.
    Rigidbody *platform = scene.FallingBox("platform", {0.5f, 0, 0}, {1, 1, 1});
    platform->SetIsKinematic(true);
    auto *platformLog = platform->GetGameObject()->AddComponent<ContactLog>();
    scene.Step(5);
    EXPECT_EQ(wallLog->Count("collision") + platformLog->Count("collision"), 0);
    // Exact equality is intended: neither gravity nor the overlap may move a kinematic body.
    EXPECT_EQ(platform->Position(), glm::vec3(0.5f, 0, 0));
}

namespace {

// A floor at y = 0 from -half to half on x and z, made of cells of one unit
// (two triangles each), so whatever moves on it crosses inner edges and corners.
MeshCollider *GridFloor(PhysicsScene &scene, int half) {
    const int n = 2 * half;
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x)
            vertices.push_back({static_cast<float>(x - half), 0.0f, static_cast<float>(z - half)});
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            // Vertices are stored row by row along x, so the one at z + 1 lies n + 1 places
            // further on. With half = 5 the first cell gives {0, 11, 1} and {1, 11, 12}; both
            // triangles wind so that their normals point up.
            const auto i = static_cast<std::uint32_t>(z * (n + 1) + x);
            const auto row = static_cast<std::uint32_t>(n + 1);
            indices.insert(indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
        }
    auto *mesh = scene.Object("arena", {0, 0, 0})->AddComponent<MeshCollider>();
    mesh->SetMesh(vertices, indices);
    return mesh;
}

} // namespace

TEST(Collision, MeshFloorHoldsABoxUp) {
    PhysicsScene scene;
    MeshCollider *mesh = GridFloor(scene, 5);
    // Ten by ten cells with two triangles each.
    EXPECT_EQ(mesh->TriangleCount(), 200);
    auto *arenaLog = mesh->GetGameObject()->AddComponent<ContactLog>();
    Rigidbody *box = scene.FallingBox("box", {0.5f, 3, 0}, {1, 1, 1}); // lands across a row of edges
    scene.Step(150);
    EXPECT_NEAR(box->Position().y, 0.5f, 0.03f);
    // The box lies across several triangles, but they belong to one collider and must count as one
    // contact.
    EXPECT_EQ(arenaLog->Count("collision"), 1);
}

TEST(Collision, BallRollsLevelAcrossTheEdgesAndCornersOfAMeshFloor) {
    const glm::vec3 kRuns[] = {
        {15, 0, 0},  // along a line of edges and corners
        {10, 0, 10}, // along the diagonals
        {15, 0, 3},  // across everything
    };
    for (glm::vec3 velocity : kRuns) {
        SCOPED_TRACE(velocity.z);
        PhysicsScene scene;
        GridFloor(scene, 30);
        Rigidbody *ball = scene.Ball("ball", {-25, 0.5f, -25});
        ball->SetUseGravity(true);
        // Lets the ball settle on the floor before it is pushed, so the height check sees only the
        // rolling.
        scene.Step(10);
        ball->SetVelocity(velocity);
        float highest = 0.0f;
        for (int i = 0; i < 150; ++i) {
            scene.Step();
            highest = std::max(highest, ball->Position().y);
        }
        EXPECT_LT(highest, 0.51f) << "no hop at the inner edges";
        // From x = -25 this asks for 15 units in 150 steps (3 s), an average of 5 per second. Even
        // 15 per second throughout would end at x = 20, still on the floor that reaches 30.
        EXPECT_GT(ball->Position().x, -10.0f) << "and no braking on them";
    }
}

TEST(Collision, MeshWithBadIndicesIsLoggedAndEmpty) {
    PhysicsScene scene;
    Log::SetCapture(true);
    Log::ClearCaptured();
    auto *mesh = scene.Object("arena", {0, 0, 0})->AddComponent<MeshCollider>();
    // Three vertices allow indices 0 to 2, so the 7 makes the only triangle invalid.
    mesh->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 7});
    EXPECT_EQ(mesh->TriangleCount(), 0);
    EXPECT_NE(Log::Captured().find("three in-range indices"), std::string::npos);
    Log::SetCapture(false);

    Rigidbody *box = scene.FallingBox("box", {0, 1, 0}, {1, 1, 1});
    scene.Step(40);
    EXPECT_LT(box->Position().y, -1.0f) << "nothing to stand on";
}
