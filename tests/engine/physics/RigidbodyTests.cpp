/*
 * Sets up one or a few bodies, advances the simulation by fixed steps and compares velocity, spin
 * and position with values calculated by hand. Forces and moved transforms take effect at the next
 * step, so a test sets state, steps, and only then reads. Two tables hold the force modes and the
 * gravity and drag cases, and a new scene per row keeps one case from affecting the next. The last
 * test plays a crowded scene twice and requires equal floats.
 */
#include "engine/physics/PhysicsTestScene.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <vector>

using namespace PhysicsTest;

namespace {

// Checks each axis separately, so a failure shows which one is off. Velocities derived from a move
// are compared with a wider tolerance, because dividing by a step of 0.02 multiplies a rounding
// error by 50.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// With `torque` set, the value goes to AddTorque and the spin is checked, otherwise to AddForce
// and the velocity. Force over a step gives 10 / 2 * 0.02 = 0.1 and torque 1 / 0.2 * 0.02 = 0.1.
// An impulse has no step in it: 4 / 2 = 2, and 0.1 / 0.2 = 0.5 for spin.
struct ForceCase {
    const char *meaning;
    bool torque;
    ForceMode mode;
    glm::vec3 value;
    glm::vec3 change; // of velocity (or spin) over one step of 0.02 s
};

// A ball of mass 2 and radius 0.5: inertia 0.4 * m * r^2 = 0.2 on every axis.
const ForceCase kForceCases[] = {
    {"force is divided by the mass, over the step", false, ForceMode::Force, {10, 0, 0}, {0.1f, 0, 0}},
    {"acceleration ignores the mass", false, ForceMode::Acceleration, {10, 0, 0}, {0.2f, 0, 0}},
    {"impulse is divided by the mass, at once", false, ForceMode::Impulse, {0, 4, 0}, {0, 2, 0}},
    {"velocity change is taken as is", false, ForceMode::VelocityChange, {0, 0, 3}, {0, 0, 3}},
    {"torque is divided by the inertia, over the step", true, ForceMode::Force, {1, 0, 0}, {0.1f, 0, 0}},
    {"angular acceleration ignores the inertia", true, ForceMode::Acceleration, {0, 5, 0}, {0, 0.1f, 0}},
    {"angular impulse is divided by the inertia", true, ForceMode::Impulse, {0, 0, 0.1f}, {0, 0, 0.5f}},
    {"spin change is taken as is", true, ForceMode::VelocityChange, {0, 2, 0}, {0, 2, 0}},
};

} // namespace

TEST(Rigidbody, EachForceModeChangesVelocityAsItsNameSays) {
    for (const ForceCase &c : kForceCases) {
        SCOPED_TRACE(c.meaning);
        PhysicsScene scene;
        Rigidbody *body = scene.Ball("ball", {0, 0, 0}, 0.5f, 2.0f);
        // Starting from a non-zero velocity shows that a mode adds to what is there: the force
        // rows expect 1 plus the change on every axis.
        body->SetVelocity({1, 1, 1});
        if (c.torque)
            body->AddTorque(c.value, c.mode);
        else
            body->AddForce(c.value, c.mode);
        scene.Step();
        if (c.torque)
            ExpectNear(body->AngularVelocity(), c.change);
        else
            ExpectNear(body->Velocity(), glm::vec3(1.0f) + c.change);
    }
}

TEST(Rigidbody, ContinuousForcesLastOneStep) {
    PhysicsScene scene;
    Rigidbody *body = scene.Ball("ball", {0, 0, 0}, 0.5f, 2.0f);
    body->AddForce({10, 0, 0});
    // One push adds 10 / 2 * 0.02 = 0.1. A force that stayed on for all three steps would give
    // 0.3.
    scene.Step(3);
    ExpectNear(body->Velocity(), {0.1f, 0, 0});
}

TEST(Rigidbody, ForceAtThePositionOfTheCentreSpinsNothing) {
    PhysicsScene scene;
    Rigidbody *body = scene.Ball("ball", {0, 0, 0}, 0.5f, 2.0f);
    // Through the centre the lever is zero, so the whole impulse becomes velocity: 10 / 2 = 5.
    body->AddForceAtPosition({0, 0, 10}, body->WorldCenterOfMass(), ForceMode::Impulse);
    scene.Step();
    ExpectNear(body->Velocity(), {0, 0, 5});
    ExpectNear(body->AngularVelocity(), {0, 0, 0});

    // a push on the top edge forwards tips the ball forwards: lever (0, 0.5, 0) x (0, 0, 1) = +x
    body->AddForceAtPosition({0, 0, 1}, body->WorldCenterOfMass() + glm::vec3(0, 0.5f, 0), ForceMode::Impulse);
    // The lever of 0.5 times an impulse of 1 gives 0.5, and divided by the inertia of 0.2 that is
    // a spin of 2.5.
    scene.Step();
    ExpectNear(body->AngularVelocity(), {2.5f, 0, 0});
}

struct DragCase {
    const char *meaning;
    bool gravity;
    float drag;
    glm::vec3 start;
    int steps;
    glm::vec3 expected;
};

// A step computes v = (v + g * dt) / (1 + drag * dt). The last row fixes the order: drag applied
// before gravity would leave the full 9.81 * 0.02 = 0.196 instead of 0.189.
const DragCase kDragCases[] = {
    {"gravity adds g * dt every step", true, 0.0f, {0, 0, 0}, 10, {0, -9.81f * 0.2f, 0}},
    {"drag divides by 1 + drag * dt", false, 1.0f, {10, 0, 0}, 1, {10.0f / 1.02f, 0, 0}},
    {"drag compounds per step", false, 1.0f, {10, 0, 0}, 3, {10.0f / (1.02f * 1.02f * 1.02f), 0, 0}},
    {"drag also damps what gravity adds", true, 2.0f, {0, 0, 0}, 1, {0, -9.81f * 0.02f / 1.04f, 0}},
};

TEST(Rigidbody, GravityAndDragFollowTheStepFormula) {
    for (const DragCase &c : kDragCases) {
        SCOPED_TRACE(c.meaning);
        PhysicsScene scene;
        Rigidbody *body = scene.Ball("ball", {0, 100, 0});
        body->SetUseGravity(c.gravity);
        body->SetDrag(c.drag);
        body->SetVelocity(c.start);
        scene.Step(c.steps);
        ExpectNear(body->Velocity(), c.expected);
    }
}

TEST(Rigidbody, FallingBodyWritesItsPlacementBackToItsTransform) {
    PhysicsScene scene;
    Rigidbody *body = scene.Ball("ball", {0, 10, 0});
    body->SetUseGravity(true);
    // The expected fall is 9.81 * 0.0004 * 10, about 0.039. Moving by the velocity at the start of
    // each step would sum 0 + 1 + 2 + 3 = 6 instead of 10.
    scene.Step(4);
    // each step moves by the velocity it ends with: g * dt^2 * (1 + 2 + 3 + 4)
    EXPECT_NEAR(body->GetTransform()->Position().y, 10.0f - 9.81f * kStep * kStep * 10.0f, 1e-4f);
    EXPECT_NEAR(body->Position().y, body->GetTransform()->Position().y, 1e-6f);
}

TEST(Rigidbody, ChangedGravityReachesBodiesThatUseIt) {
    PhysicsScene scene;
    Rigidbody *falling = scene.Ball("falling", {0, 0, 0});
    falling->SetUseGravity(true);
    // This ball keeps the setting Ball gives it, which is no gravity, so the new value must leave
    // it at rest.
    Rigidbody *floating = scene.Ball("floating", {5, 0, 0});
    scene.physics.SetGravity({0, 0, 5});
    scene.Step();
    ExpectNear(falling->Velocity(), {0, 0, 0.1f});
    ExpectNear(floating->Velocity(), {0, 0, 0});
}

TEST(Rigidbody, TransformMovedFromCodeTeleportsTheBodyAndKeepsItsVelocity) {
    PhysicsScene scene;
    Rigidbody *body = scene.Ball("ball", {0, 0, 0});
    body->SetVelocity({1, 0, 0});
    scene.Step();
    // The jump must not count as motion, or the velocity would become about 5 / 0.02 = 250. The
    // step starts from the new place and then adds its own 1 * 0.02.
    body->GetTransform()->SetPosition({5, 5, 5});
    scene.Step();
    ExpectNear(body->GetTransform()->Position(), {5.0f + kStep, 5, 5});
    ExpectNear(body->Velocity(), {1, 0, 0});
}

TEST(Rigidbody, KinematicBodyFollowsItsTransformWithTheVelocityOfThatMotion) {
    PhysicsScene scene;
    Rigidbody *body = scene.Ball("platform", {0, 0, 0});
    body->SetUseGravity(true);
    body->SetIsKinematic(true);
    for (int i = 1; i <= 3; ++i) {
        // A move of 0.1 in a step of 0.02 is a velocity of 5. Gravity is switched on, yet y stays
        // 0, because a kinematic body ignores it.
        body->GetTransform()->SetPosition({0.1f * i, 0, 0});
        scene.Step();
    }
    ExpectNear(body->Position(), {0.3f, 0, 0});
    ExpectNear(body->Velocity(), {0.1f / kStep, 0, 0}, 1e-3f);

    // and it pushes a dynamic ball in its way
    Rigidbody *ball = scene.Ball("ball", {1.5f, 0, 0});
    for (int i = 4; i <= 10; ++i) {
        body->GetTransform()->SetPosition({0.1f * i, 0, 0});
        scene.Step();
    }
    // These are lower bounds: they ask for a clear push without depending on the exact outcome of
    // the contact.
    EXPECT_GT(ball->Velocity().x, 1.0f);
    EXPECT_GT(ball->Position().x, 1.6f);
}

TEST(Rigidbody, MovePositionOfAKinematicBodyMovesItAtTheNextStep) {
    PhysicsScene scene;
    Rigidbody *body = scene.Ball("mover", {0, 0, 0});
    body->SetIsKinematic(true);
    // The target is only stored here. The step carries it out and derives the velocity from it,
    // 0.2 / 0.02 = 10.
    body->MovePosition({0, 0, 0.2f});
    EXPECT_EQ(body->GetTransform()->Position(), glm::vec3(0.0f)) << "nothing moves before the step";
    scene.Step();
    ExpectNear(body->GetTransform()->Position(), {0, 0, 0.2f});
    ExpectNear(body->Velocity(), {0, 0, 0.2f / kStep}, 1e-3f);
}

TEST(Rigidbody, DisablingTakesTheBodyOutAndEnablingPutsItBackAtItsTransform) {
    PhysicsScene scene;
    Rigidbody *body = scene.Ball("ball", {0, 0, 0});
    body->SetVelocity({3, 0, 0});
    scene.Step();
    EXPECT_EQ(scene.physics.BodyCount(), 1u);

    // The body leaves the simulation at once, without a step, and its velocity is lost for good:
    // it is still zero after the object is enabled again.
    body->GetGameObject()->SetActive(false);
    EXPECT_EQ(scene.physics.BodyCount(), 0u);
    ExpectNear(body->Velocity(), {0, 0, 0});
    body->GetTransform()->SetPosition({0, 7, 0});
    scene.Step(5);
    body->GetGameObject()->SetActive(true);
    scene.Step();
    ExpectNear(body->Position(), {0, 7, 0});
    ExpectNear(body->Velocity(), {0, 0, 0});
}

TEST(Rigidbody, FrozenAxesDoNotTurn) {
    PhysicsScene scene;
    Rigidbody *body = scene.Ball("ball", {0, 0, 0});
    // The flags are in x, y, z order, so of the spin asked for on all three axes only y remains.
    body->SetFreezeRotation(true, false, true);
    body->AddTorque({1, 1, 1}, ForceMode::VelocityChange);
    scene.Step();
    ExpectNear(body->AngularVelocity(), {0, 1, 0});
}

TEST(Rigidbody, CentreOfMassIsTheVolumeWeightedCentreOfItsColliders) {
    PhysicsScene scene;
    GameObject *object = scene.Object("cart", {0, 0, 0});
    object->AddComponent<BoxCollider>(); // 1 x 1 x 1 at the origin
    GameObject *child = scene.world.CreateGameObject("cargo", &object->GetTransform());
    child->GetTransform().SetLocalPosition({3, 0, 0});
    child->AddComponent<BoxCollider>()->SetSize({2, 2, 2}); // eight times the volume
    Rigidbody *body = object->AddComponent<Rigidbody>();
    // The centre is (1 * 0 + 8 * 3) / 9 = 2.67 and is already correct before any step. The body
    // sits unrotated at the origin, so the local and world centres are equal here.
    ExpectNear(body->CenterOfMass(), {8.0f * 3.0f / 9.0f, 0, 0});

    body->SetCenterOfMass({1, 0, 0});
    ExpectNear(body->WorldCenterOfMass(), {1, 0, 0});
    body->ResetCenterOfMass();
    ExpectNear(body->WorldCenterOfMass(), {8.0f / 3.0f, 0, 0});
}

TEST(Rigidbody, BodiesEnabledBeforeTheSimulationExistsJoinIt) {
    World world;
    GameObject *object = world.CreateGameObject("early");
    object->AddComponent<SphereCollider>();
    Rigidbody *body = object->AddComponent<Rigidbody>();
    body->SetVelocity({0, 0, 1}); // works without a simulation
    body->AddForce({1, 0, 0});    // ignored: not simulated yet
    {
        // The constructor takes in bodies and colliders that are already enabled. The inner block
        // ends the simulation before the world, so the lines after it can check that the body was
        // let go.
        PhysicsWorld physics(world);
        EXPECT_EQ(physics.BodyCount(), 1u);
        EXPECT_EQ(physics.ColliderCount(), 1u);
        world.Tick(kStep);
        EXPECT_LT(body->Position().y, 0.0f) << "gravity acts once simulated";
    }
    EXPECT_EQ(world.GetSimulation(), nullptr);
    EXPECT_FALSE(body->InSimulationInternal());
    world.Tick(kStep); // no simulation, no crash
}

TEST(Rigidbody, KinematicSwitchesBothWaysAtRunTime) {
    PhysicsScene scene;
    Rigidbody *body = scene.Ball("ball", {0, 5, 0});
    body->SetUseGravity(true);
    body->SetIsKinematic(true);
    scene.Step(5);
    ExpectNear(body->Position(), {0, 5, 0});
    body->SetIsKinematic(false);
    scene.Step();
    // One step's worth of gravity shows that nothing built up during the five kinematic steps.
    ExpectNear(body->Velocity(), {0, -9.81f * kStep, 0});
}

namespace {

// Ten balls thrown into a walled pit with a trigger; what the run leaves behind.
std::vector<float> ThrowBallsIntoAPit() {
    PhysicsScene scene;
    scene.Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    scene.Box("wall", {5.5f, 2, 0}, {1, 4, 10});
    scene.Box("wall", {-5.5f, 2, 0}, {1, 4, 10});
    scene.TriggerBox("zone", {0, 1, 0}, {4, 2, 4});
    std::vector<Rigidbody *> balls;
    for (int i = 0; i < 10; ++i) {
        // Starts run from x -4 to 4.1 while the x velocities run from 3 down to -3.3, so the balls
        // cross and collide in the middle, over the trigger.
        Rigidbody *ball = scene.Ball("ball", {-4.0f + 0.9f * i, 1.0f + 0.5f * (i % 3), 0.3f * (i % 4)});
        ball->SetUseGravity(true);
        ball->SetVelocity({3.0f - 0.7f * i, 0.0f, 1.0f - 0.2f * i});
        balls.push_back(ball);
    }
    scene.Step(200);
    std::vector<float> state;
    for (Rigidbody *ball : balls) {
        const glm::vec3 p = ball->Position();
        state.insert(state.end(), {p.x, p.y, p.z});
    }
    // The result is 30 coordinates plus this count, so a difference in trigger pairs also fails
    // the comparison.
    state.push_back(static_cast<float>(scene.physics.TriggerPairCount()));
    return state;
}

} // namespace

// The comparison is exact, with no tolerance. Each run builds its own scene, so a result that hung
// on object addresses or on state left from the first run would show up here.
TEST(Rigidbody, SameSceneGivesBitForBitTheSameRun) { EXPECT_EQ(ThrowBallsIntoAPit(), ThrowBallsIntoAPit()); }
