/*
 * Casts rays through small scenes and compares the collider, distance, point and normal that come
 * back with values worked out from the volumes' sizes. A ray takes an origin, a direction, a
 * length and a layer mask, then optionally a hit to fill and a flag that lets it see triggers. No
 * world is passed in: the call answers from whichever simulation Physics::Get() returns, so a
 * simulation has to exist before a ray can hit. A transform moved after setup is followed by a
 * step before the next ray is cast.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

using namespace PhysicsTest;

namespace {

// Layer 4 gives 1u << 4 = 16, and Bit(3) | Bit(4) gives 24. The layer must lie in 0 to 31, since a
// wider shift of a 32-bit value is undefined.
constexpr std::uint32_t Bit(int layer) { return 1u << layer; }

} // namespace

TEST(Raycast, HitsTheNearestColliderOnAMaskedLayer) {
    PhysicsScene scene;
    scene.Box("near", {0, 0, 5}, {2, 2, 2}, 3);
    BoxCollider *far = scene.Box("far", {0, 0, 10}, {2, 2, 2}, 4);
    RaycastHit hit;
    // The direction has length 2, so a distance counted in multiples of it would read 4.5. The far
    // box is centred at z 10 and 2 deep, which puts its front face at 9; the near box is left out
    // by the mask alone.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, 100.0f, Bit(4), hit));
    EXPECT_EQ(hit.collider, far);
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f) << "measured along the normalised direction";
    EXPECT_NEAR(hit.point.z, 9.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, Bit(3) | Bit(4), hit));
    EXPECT_EQ(hit.collider->GetGameObject()->Name(), "near");
    // The near box begins at z 4, so this ray stops 0.1 before it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 3.9f, Physics::kAllLayers)) << "too short";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, Bit(5)));
}

TEST(Raycast, MissesTriggersUnlessAsked) {
    PhysicsScene scene;
    BoxCollider *zone = scene.TriggerBox("zone", {0, -1, 0}, {2, 2, 2});
    scene.Box("ground", {0, -5, 0}, {10, 1, 10});
    RaycastHit hit;
    // The zone's top is at y 0, 5 below the origin, and the ground's top at -4.5, 9.5 below. Both
    // are within reach, so only the trigger flag decides which one is the hit.
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 20.0f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider->GetGameObject()->Name(), "ground");
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 20.0f, Physics::kAllLayers, hit, true));
    EXPECT_EQ(hit.collider, zone);
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
}

TEST(Raycast, TestsEachColliderOfABodyOnItsOwnLayer) {
    PhysicsScene scene;
    GameObject *car = scene.Object("car", {0, 0, 0}, 1);
    car->AddComponent<SphereCollider>();
    GameObject *roof = scene.world.CreateGameObject("roof", &car->GetTransform());
    roof->SetLayer(2);
    roof->GetTransform().SetLocalPosition({0, 2, 0});
    auto *roofBox = roof->AddComponent<BoxCollider>();
    // The roof has no Rigidbody of its own, so both colliders belong to the car's body. The mask
    // must still be tested against each collider's own object, layer 1 or 2.
    car->AddComponent<Rigidbody>()->SetUseGravity(false);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20.0f, Bit(1), hit));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f) << "the roof is on another layer";
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20.0f, Bit(2), hit));
    EXPECT_EQ(hit.collider, roofBox);
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
}

TEST(Raycast, FindsABodysChildColliderWhereItsTransformMovedIt) {
    PhysicsScene scene;
    GameObject *turret = scene.Object("turret", {0, 0, 0});
    turret->AddComponent<SphereCollider>();
    GameObject *barrel = scene.world.CreateGameObject("barrel", &turret->GetTransform());
    barrel->GetTransform().SetLocalPosition({0, 0, 2});
    barrel->AddComponent<BoxCollider>();
    Rigidbody *body = turret->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    ASSERT_TRUE(Physics::Raycast({0, 5, 2}, {0, -1, 0}, 10.0f, Physics::kAllLayers));

    // The turret's own transform stays put and only the child's offset changes, so the step has to
    // notice moved children as well as moved bodies.
    barrel->GetTransform().SetLocalPosition({2, 0, 0}); // swung round
    scene.Step();
    EXPECT_FALSE(Physics::Raycast({0, 5, 2}, {0, -1, 0}, 10.0f, Physics::kAllLayers));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({2, 5, 0}, {0, -1, 0}, 10.0f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider->GetGameObject(), barrel);
}

TEST(Raycast, DoesNotHitTheVolumeItStartsIn) {
    PhysicsScene scene;
    scene.Ball("ball", {0, 1, 0});
    BoxCollider *ground = scene.Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    RaycastHit hit;
    // The ray starts at the ball's centre and passes out through its surface, which must not count
    // as a hit. The ground's top is at -0.5 + 0.5 = 0, exactly 1 below the start.
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, -1, 0}, 1.2f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, ground);
    EXPECT_NEAR(hit.distance, 1.0f, 1e-3f);
}

TEST(Raycast, StaticVolumeMovedFromCodeIsFoundAtItsNewPlaceAfterTheStep) {
    PhysicsScene scene;
    BoxCollider *door = scene.Box("door", {0, 0, 5}, {2, 2, 1});
    door->GetTransform()->SetPosition({10, 0, 5});
    scene.Step();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f, Physics::kAllLayers));
    EXPECT_TRUE(Physics::Raycast({10, 0, 0}, {0, 0, 1}, 20.0f, Physics::kAllLayers));
}

TEST(Raycast, AnswersFalseWithoutASimulation) {
    World world;
    EXPECT_EQ(Physics::Get(), nullptr);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, -1, 0}, 10.0f, Physics::kAllLayers, hit));
    // Constructing the PhysicsWorld is enough to make it the current simulation; no step is
    // needed.
    PhysicsWorld physics(world);
    EXPECT_EQ(Physics::Get(), &physics);
    // A zero vector cannot be normalised, so the ray is answered with false.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 10.0f, Physics::kAllLayers)) << "no direction";
}

TEST(Raycast, StaticOnlyLayersAnswerAsTheBroadphaseDoes) {
    PhysicsScene scene;
    scene.Box("wall", {0, 0, 5}, {2, 2, 2}, 6);
    scene.Box("floor", {0, -1, 0}, {20, 1, 20}, 6);
    struct Case {
        glm::vec3 origin;
        glm::vec3 direction;
        float length;
        bool hits;
        const char *name;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 1}, 100.0f, true, "wall"},  // the wall ahead
        {{0, 5, 0}, {0, -1, 0}, 20.0f, true, "floor"}, // down onto the floor
        {{0, 5, 0}, {0, 1, 0}, 20.0f, false, ""},      // nothing above
        {{0, 0, 0}, {0, 0, 1}, 3.0f, false, ""},       // too short
    };
    // Each case runs with no layer marked and then with layer 6 marked. The answers must be the
    // same both times, for the overload that fills a hit and for the one that only returns a bool.
    for (bool shortcut : {false, true}) {
        scene.physics.SetStaticOnlyLayers(shortcut ? Bit(6) : 0u);
        for (const Case &c : cases) {
            RaycastHit hit;
            EXPECT_EQ(Physics::Raycast(c.origin, c.direction, c.length, Bit(6), hit), c.hits) << c.name;
            EXPECT_EQ(Physics::Raycast(c.origin, c.direction, c.length, Bit(6)), c.hits);
            if (c.hits) {
                EXPECT_EQ(hit.collider->GetGameObject()->Name(), c.name);
            }
        }
    }
    // a moving body put on the layer takes it out of the shortcut, so it is seen
    scene.physics.SetStaticOnlyLayers(Bit(6));
    // The car stands before the wall's face at z 4, so a ray that still looked at static volumes
    // alone would report the wall.
    GameObject *car = scene.Object("car", {0, 0, 2}, 6);
    car->AddComponent<SphereCollider>()->SetRadius(0.5f);
    car->AddComponent<Rigidbody>()->SetUseGravity(false);
    // The mark is dropped as soon as the body joins the layer, without a step.
    EXPECT_EQ(scene.physics.StaticOnlyLayers(), 0u);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, Bit(6), hit));
    EXPECT_EQ(hit.collider->GetGameObject()->Name(), "car");
}

TEST(Raycast, RaysThatSeeTriggersGetTheNearestOfTriggersAndSolids) {
    // a ray down the z axis; which volume lies first decides the hit
    struct Case {
        const char *meaning;
        float zoneZ; // trigger box, 1 unit deep
        float wallZ; // solid box, 1 unit deep
        const char *nearest;
        float distance;
    };
    // A box 1 deep has its front face half a unit before its centre: 4 gives 3.5 and 8 gives 7.5.
    // In the last row the trigger begins at 29.5, past the end of a ray of 20.
    const Case cases[] = {
        {"trigger first", 4.0f, 8.0f, "zone", 3.5f},
        {"solid first: the trigger behind it is not the hit", 8.0f, 4.0f, "wall", 3.5f},
        {"trigger out of reach", 30.0f, 8.0f, "wall", 7.5f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        PhysicsScene scene;
        scene.TriggerBox("zone", {0, 0, c.zoneZ}, {2, 2, 1}, 2);
        scene.Box("wall", {0, 0, c.wallZ}, {2, 2, 1}, 3);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f, Bit(2) | Bit(3), hit, true));
        EXPECT_EQ(hit.collider->GetGameObject()->Name(), c.nearest);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f, Bit(2) | Bit(3), true));
    }
}

TEST(Raycast, ATriggerIsFoundOnTheLayerItMovedTo) {
    PhysicsScene scene;
    BoxCollider *zone = scene.TriggerBox("zone", {0, 0, 5}, {2, 2, 2}, 2);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f, Bit(2), true));
    // The next ray must see the new layer without a step in between, unlike the move further down.
    zone->GetGameObject()->SetLayer(6);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f, Bit(2), true));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f, Bit(6), true));
    zone->GetTransform()->SetPosition({0, 0, -5});
    scene.Step();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f, Bit(6), true)) << "it moved behind the ray";
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, 20.0f, Bit(6), true));
}
