/*
 * Checks which trigger callbacks objects receive, in which step and how often. Volumes are set
 * overlapping or moved into each other, the world is stepped, and the ContactLogs on both sides
 * are read. The fixture rolls a ball through a gate for the plain course of enter, stay and exit;
 * the TriggerDispatch tests cover disabling, colliders on children, pairs without a body, and
 * layers. Callbacks arise during steps, so a change made between steps shows after the next one. A
 * stay is expected in the step of the enter too, so stays count the steps spent inside.
 */
#include "engine/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

using namespace PhysicsTest;

namespace {

// A ball rolling along x through a 2 x 2 x 2 trigger box at the origin.
class TriggerPass : public ::testing::Test {
protected:
    void SetUp() override {
        trigger = scene.TriggerBox("gate", {0, 0, 0}, {2, 2, 2});
        triggerLog = trigger->GetGameObject()->AddComponent<ContactLog>();
        // The odd 0.05 keeps the ball off the exact border: it stands at x = -1.55 after 15 steps
        // and at -1.45 after 16, never at -1.5, where rounding would decide about the touch.
        ball = scene.Ball("ball", {-3.05f, 0, 0});
        ballCollider = ball->GetComponent<Collider>();
        ballLog = ball->GetGameObject()->AddComponent<ContactLog>();
        ball->SetVelocity({5, 0, 0}); // 0.1 per step: inside from x = -1.5 to 1.5
    }

    PhysicsScene scene;
    BoxCollider *trigger = nullptr;
    ContactLog *triggerLog = nullptr;
    Rigidbody *ball = nullptr;
    Collider *ballCollider = nullptr;
    ContactLog *ballLog = nullptr;
};

} // namespace

TEST_F(TriggerPass, EnterOnceStayEveryStepInsideExitOnce) {
    // Carries the ball from -3.05 to 3.95, clear of the gate on the far side.
    scene.Step(70);

    for (ContactLog *log : {triggerLog, ballLog}) {
        ASSERT_EQ(log->Count("enter"), 1);
        ASSERT_EQ(log->Count("exit"), 1);
        const std::uint64_t enter = log->Steps("enter").front();
        const std::uint64_t exit = log->Steps("exit").front();
        std::vector<std::uint64_t> expectedStays;
        // Includes the enter step and leaves out the exit step: with an enter at 16 and an exit at
        // 46 the stays are 16 to 45, thirty of them.
        for (std::uint64_t s = enter; s < exit; ++s) expectedStays.push_back(s);
        EXPECT_EQ(log->Steps("stay"), expectedStays) << "a stay every step from the enter to the last inside";
        EXPECT_NEAR(static_cast<double>(exit - enter), 30.0, 1.0) << "3 units at 0.1 per step";
    }
    EXPECT_EQ(triggerLog->entries.front().other, ballCollider);
    EXPECT_EQ(ballLog->entries.front().other, trigger);
    EXPECT_EQ(scene.physics.TriggerPairCount(), 0u);
}

TEST_F(TriggerPass, DisablingTheTriggerForgetsThePairWithoutExitAndEnablingEntersAgain) {
    // After 25 steps the ball is at x = -0.55. The three steps that follow bring it only to -0.25,
    // so it is still inside when the trigger returns.
    scene.Step(25); // well inside
    ASSERT_EQ(triggerLog->Count("enter"), 1);
    trigger->SetEnabled(false);
    const int stays = triggerLog->Count("stay");
    scene.Step(3);
    EXPECT_EQ(triggerLog->Count("exit"), 0);
    EXPECT_EQ(ballLog->Count("exit"), 0);
    EXPECT_EQ(triggerLog->Count("stay"), stays);

    trigger->SetEnabled(true);
    scene.Step();
    // A second enter without an exit between: the pair was forgotten, not put on hold. A handler
    // that counts visitors by enter and exit has to allow for this.
    EXPECT_EQ(triggerLog->Count("enter"), 2);
    EXPECT_EQ(ballLog->Count("enter"), 2);
}

TEST_F(TriggerPass, DeactivatingTheBallInsideGivesNoExitAndReactivatingEntersAgain) {
    scene.Step(25);
    ball->GetGameObject()->SetActive(false);
    // The ball is out of the simulation and stands still at -0.55, so it will overlap the gate
    // again on its return.
    scene.Step(3);
    EXPECT_EQ(triggerLog->Count("exit"), 0);
    ball->GetGameObject()->SetActive(true); // back where it was, at rest
    scene.Step();
    EXPECT_EQ(triggerLog->Count("enter"), 2);
    EXPECT_EQ(triggerLog->Count("exit"), 0);
}

namespace {

// Turns its own object off when something enters, and may turn others off too.
class SwitchOffOnEnter : public Behaviour {
public:
    void OnTriggerEnter(Collider &other) override {
        ++enters;
        // The other object goes first and its own last, so both are off by the time control
        // returns to the dispatcher.
        if (alsoOther) other.GetGameObject()->SetActive(false);
        GetGameObject()->SetActive(false);
    }
    void OnTriggerStay(Collider &) override { ++stays; }
    int enters = 0;
    int stays = 0;
    bool alsoOther = false;
};

} // namespace

TEST(TriggerDispatch, CallbacksThatSwitchObjectsOffStopTheirContactsAtOnce) {
    PhysicsScene scene;
    // Large enough to hold both balls from the first step on, so two pairs begin together.
    BoxCollider *trap = scene.TriggerBox("trap", {0, 0, 0}, {4, 4, 4});
    auto *switcher = trap->GetGameObject()->AddComponent<SwitchOffOnEnter>();
    switcher->alsoOther = true;
    // two balls arrive in the same step
    Rigidbody *first = scene.Ball("first", {0, 0, 0});
    Rigidbody *second = scene.Ball("second", {0, 0, 1});
    auto *firstLog = first->GetGameObject()->AddComponent<ContactLog>();
    auto *secondLog = second->GetGameObject()->AddComponent<ContactLog>();
    scene.Step(3);

    EXPECT_EQ(switcher->enters, 1) << "the trap went off in its first callback";
    EXPECT_EQ(switcher->stays, 0);
    // The sum is checked because it does not matter which ball came first. One was switched off by
    // the trap before hearing anything; the other is still active, but its partner in the pair is
    // gone.
    EXPECT_EQ(firstLog->entries.size() + secondLog->entries.size(), 0u)
        << "the ball switched off (and the one the switched-off trap still held) hear nothing";
    EXPECT_EQ(scene.physics.TriggerPairCount(), 0u);
}

TEST(TriggerDispatch, ColliderOnAChildTellsItsObjectAndTheBodysObjectOnce) {
    PhysicsScene scene;
    BoxCollider *zone = scene.TriggerBox("zone", {0, 0, 0}, {2, 2, 2});
    GameObject *car = scene.Object("car", {0, 0, 0});
    auto *carLog = car->AddComponent<ContactLog>();
    Rigidbody *body = car->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    // The car itself has no collider; the one on this child, added after the body, has to find the
    // body on its parent.
    GameObject *bumper = scene.world.CreateGameObject("bumper", &car->GetTransform());
    auto *bumperCollider = bumper->AddComponent<BoxCollider>();
    auto *bumperLog = bumper->AddComponent<ContactLog>();
    scene.Step();

    EXPECT_EQ(bumperCollider->AttachedRigidbody(), body);
    // Both the collider's own object and the body's object are told, once each. The collider
    // passed on is the other side's, the zone.
    EXPECT_EQ(carLog->Count("enter"), 1);
    EXPECT_EQ(bumperLog->Count("enter"), 1);
    EXPECT_EQ(carLog->entries.front().other, zone);
}

TEST(TriggerDispatch, EachColliderOfABodyIsItsOwnPair) {
    PhysicsScene scene;
    BoxCollider *zone = scene.TriggerBox("zone", {0, 0, 0}, {6, 2, 2});
    auto *zoneLog = zone->GetGameObject()->AddComponent<ContactLog>();
    GameObject *train = scene.Object("train", {0, 0, 0});
    // With the default size of 1 the two boxes cover x = -2.5 to -1.5 and 1.5 to 2.5, both within
    // the zone's -3 to 3.
    train->AddComponent<BoxCollider>()->SetCenter({-2, 0, 0});
    train->AddComponent<BoxCollider>()->SetCenter({2, 0, 0});
    train->AddComponent<Rigidbody>()->SetUseGravity(false);
    scene.Step(2);
    EXPECT_EQ(zoneLog->Count("enter"), 2);
    // Two colliders over two steps, the enter step included.
    EXPECT_EQ(zoneLog->Count("stay"), 4);
    // The first two entries must name different colliders, so the stay of the first may not come
    // between the two enters.
    EXPECT_NE(zoneLog->entries[0].other, zoneLog->entries[1].other);
}

struct PairCase {
    const char *meaning;
    bool triggerHasBody;
    bool otherIsTrigger;
    bool otherHasBody;
    bool reports;
};

// The column of bodies decides: a row reports as soon as either side has one, whether the other is
// a solid or a trigger. The two rows without a body stay silent although the volumes overlap.
const PairCase kPairCases[] = {
    {"static trigger, moving body", false, false, true, true},
    {"trigger with a body, static volume", true, false, false, true},
    {"static trigger, static volume", false, false, false, false},
    {"two static triggers", false, true, false, false},
    {"trigger with a body, static trigger", true, true, false, true},
    {"two triggers with bodies", true, true, true, true},
};

TEST(TriggerDispatch, APairReportsOnlyWhenOneSideHasABody) {
    for (const PairCase &c : kPairCases) {
        SCOPED_TRACE(c.meaning);
        PhysicsScene scene;
        BoxCollider *trigger = scene.TriggerBox("trigger", {0, 0, 0}, {2, 2, 2});
        // Kinematic so that the trigger stays put; it also shows that a body of this kind is
        // enough for a pair to report.
        if (c.triggerHasBody) trigger->GetGameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
        BoxCollider *other = scene.Box("other", {0.5f, 0, 0}, {1, 1, 1});
        other->SetIsTrigger(c.otherIsTrigger);
        if (c.otherHasBody) other->GetGameObject()->AddComponent<Rigidbody>()->SetUseGravity(false);
        auto *triggerLog = trigger->GetGameObject()->AddComponent<ContactLog>();
        auto *otherLog = other->GetGameObject()->AddComponent<ContactLog>();
        scene.Step(2);
        EXPECT_EQ(triggerLog->Count("enter"), c.reports ? 1 : 0);
        EXPECT_EQ(otherLog->Count("enter"), c.reports ? 1 : 0) << "both sides hear it once";
        // Two steps inside give two stays, the first in the same step as the enter.
        EXPECT_EQ(triggerLog->Count("stay"), c.reports ? 2 : 0);
    }
}

TEST(TriggerDispatch, TriggerWithoutBodyFollowsItsTransform) {
    PhysicsScene scene;
    BoxCollider *sweeper = scene.TriggerBox("sweeper", {10, 0, 0}, {1, 1, 1});
    auto *log = sweeper->GetGameObject()->AddComponent<ContactLog>();
    // The ball has the pair's only body and does not move, so the trigger's changed transform
    // alone must bring about the enter and the exit.
    scene.Ball("resting", {0, 0, 0});
    scene.Step(2);
    EXPECT_EQ(log->Count("enter"), 0);

    // The sweeper now covers x = 0 to 1 and overlaps the ball of radius 0.5 at the origin.
    sweeper->GetTransform()->SetPosition({0.5f, 0, 0});
    scene.Step();
    EXPECT_EQ(log->Count("enter"), 1);
    sweeper->GetTransform()->SetPosition({-10, 0, 0});
    scene.Step();
    EXPECT_EQ(log->Count("exit"), 1);
}

TEST(TriggerDispatch, GrowingASphereTriggerReachesWhatIsAround) {
    PhysicsScene scene;
    GameObject *blast = scene.Object("blast", {0, 0, 0});
    auto *sphere = blast->AddComponent<SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(0.1f);
    auto *log = blast->AddComponent<ContactLog>();
    scene.Ball("near", {3, 0, 0});
    scene.Step();
    EXPECT_EQ(log->Count("enter"), 0);
    // The ball's near side is 2.5 away: out of reach for 0.1, well within 6. Neither object moves,
    // so the new radius by itself must lead to a fresh overlap test.
    sphere->SetRadius(6.0f);
    scene.Step();
    EXPECT_EQ(log->Count("enter"), 1);
}

TEST(TriggerDispatch, LayerMatrixKeepsTriggersFromOtherLayers) {
    PhysicsScene scene;
    // Only the pair 3 and 4 is shut off. The ball sits in the middle of the zone, so nothing but
    // its layer keeps the enter away.
    scene.physics.SetLayerCollision(3, 4, false);
    BoxCollider *zone = scene.TriggerBox("zone", {0, 0, 0}, {2, 2, 2}, 3);
    auto *log = zone->GetGameObject()->AddComponent<ContactLog>();
    Rigidbody *ball = scene.Ball("ball", {0, 0, 0}, 0.5f, 1.0f, 4);
    scene.Step();
    EXPECT_EQ(log->Count("enter"), 0);
    // Layer 5 still meets layer 3, and the ball has not moved.
    ball->GetGameObject()->SetLayer(5);
    scene.Step();
    EXPECT_EQ(log->Count("enter"), 1) << "a layer change takes effect at the next step";
}

TEST(TriggerDispatch, TwoTriggersFollowTheLayerMatrixAsItChanges) {
    PhysicsScene scene;
    BoxCollider *zone = scene.TriggerBox("zone", {0, 0, 0}, {2, 2, 2}, 3);
    BoxCollider *sensor = scene.TriggerBox("sensor", {0.5f, 0, 0}, {1, 1, 1}, 4);
    // Two triggers without a body would not report; the sensor's kinematic one makes the pair
    // count without letting it fall.
    sensor->GetGameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto *log = zone->GetGameObject()->AddComponent<ContactLog>();
    scene.Step();
    ASSERT_EQ(log->Count("enter"), 1);

    // Changed while the pair is held, so an existing contact has to end, not just new ones be
    // refused.
    scene.physics.SetLayerCollision(3, 4, false);
    const int stays = log->Count("stay");
    scene.Step(2);
    EXPECT_EQ(log->Count("stay"), stays) << "no longer meeting";
    scene.physics.SetLayerCollision(3, 4, true);
    scene.Step();
    EXPECT_EQ(log->Count("enter"), 2) << "meeting afresh";
}
