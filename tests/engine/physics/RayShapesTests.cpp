/*
 * Casts the same rays at spheres, boxes and compounds twice, once through Bullet's own
 * single-object ray test and once through the engine's, and compares the answers. Each case gets a
 * fresh object and two separate callbacks, so neither cast can influence the other. Hit or miss is
 * settled first, and only hits go on to have fraction, normal and child index compared.
 */
#include "engine/physics/RayShapes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Keeps the nearest hit, as the engine's queries do.
struct Nearest : btCollisionWorld::RayResultCallback {
    btVector3 normal{0, 0, 0};
    // Stays -2 without a hit, becomes -1 for a hit without shape info, and otherwise holds the
    // reported index, which for a compound is the child's.
    int child = -2;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult &result, bool) override {
        m_closestHitFraction = result.m_hitFraction;
        // hasHit() looks at this pointer, so a callback that left it unset would report a miss.
        m_collisionObject = result.m_collisionObject;
        normal = result.m_hitNormalLocal;
        child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        // The returned fraction becomes the new limit for the cast, so farther children are
        // rejected.
        return m_closestHitFraction;
    }
};

btTransform At(btVector3 origin, btQuaternion rotation = btQuaternion::getIdentity()) {
    return btTransform(rotation, origin);
}

} // namespace

// The closed-form tests must agree with Bullet's general convex cast, which
// they stand in for: same hit or miss, same fraction and normal, no hit from inside.
TEST(RayShapes, SpheresBoxesAndCompoundsAnswerAsBulletsOwnTest) {
    btSphereShape sphere(1.5f);
    // Bullet takes half extents: this box measures 4 x 1 x 2.
    btBoxShape box(btVector3(2.0f, 0.5f, 1.0f));
    btCompoundShape compound(false);
    btBoxShape childBox(btVector3(0.5f, 0.5f, 0.5f));
    btSphereShape childSphere(0.75f);
    compound.addChildShape(At({3, 0, 0}), &childBox);
    // Turning a sphere leaves its surface unchanged, but a normal left in the child's own frame
    // would no longer match.
    compound.addChildShape(At({-3, 0, 0}, btQuaternion(btVector3(0, 1, 0), 0.7f)), &childSphere);

    struct Case {
        const char *meaning;
        btCollisionShape *shape;
        btTransform placement;
        btVector3 from;
        btVector3 to;
    };
    const btQuaternion tilted(btVector3(1, 1, 0).normalized(), 0.6f);
    // Head-on, the sphere's near side is at z = 8.5, giving 8.5 / 20 = 0.425; a ray ending at z =
    // 5 falls short of it. In the last case the sphere child is met at x = -3.75, a fraction of
    // 6.25 / 20 = 0.3125, before the box child at x = 2.5, so child 1 must win.
    const Case cases[] = {
        {"sphere head-on", &sphere, At({0, 0, 10}), {0, 0, 0}, {0, 0, 20}},
        {"sphere off-centre", &sphere, At({1, 0.5f, 10}), {0, 0, 0}, {0, 0, 20}},
        {"sphere missed", &sphere, At({3, 0, 10}), {0, 0, 0}, {0, 0, 20}},
        {"sphere out of reach", &sphere, At({0, 0, 10}), {0, 0, 0}, {0, 0, 5}},
        {"sphere from inside", &sphere, At({0, 0, 0.5f}), {0, 0, 0}, {0, 0, 20}},
        {"sphere behind the start", &sphere, At({0, 0, -10}), {0, 0, 0}, {0, 0, 20}},
        {"box face", &box, At({0, 0, 10}), {0, 0, 0}, {0, 0, 20}},
        {"box turned", &box, At({0.5f, 0.2f, 8}, tilted), {0, 0, 0}, {0, 0, 20}},
        {"box slanted ray", &box, At({4, 0, 8}), {0, 0, 0}, {8, 0.3f, 16}},
        {"box missed", &box, At({0, 3, 8}), {0, 0, 0}, {0, 0, 20}},
        {"box from inside", &box, At({0, 0, 0.5f}), {0, 0, 0}, {0, 0, 20}},
        {"compound: the box child", &compound, At({0, 0, 10}), {3.2f, 0, 0}, {3.2f, 0, 20}},
        {"compound: the sphere child", &compound, At({0, 0, 10}), {-3, 0.2f, 0}, {-3, 0.2f, 20}},
        {"compound: between the children", &compound, At({0, 0, 10}), {0, 0, 0}, {0, 0, 20}},
        {"compound: through both, nearest first", &compound, At({0, 0, 10}), {-10, 0, 10}, {10, 0, 10}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meaning);
        btCollisionObject object;
        // The engine's test receives only the object and has to find shape and placement there,
        // while Bullet's call is handed both directly.
        object.setCollisionShape(c.shape);
        object.setWorldTransform(c.placement);
        const btTransform from = At(c.from);
        const btTransform to = At(c.to);

        Nearest bullet;
        btCollisionWorld::rayTestSingle(from, to, &object, c.shape, c.placement, bullet);
        Nearest ours;
        Engine::RayShapes::TestObject(from, to, object, ours);

        ASSERT_EQ(ours.hasHit(), bullet.hasHit());
        // After a miss the normal is still zero and cannot be normalized.
        if (!bullet.hasHit()) continue;
        // On a ray of 20 units this tolerance allows 0.02 units of distance.
        EXPECT_NEAR(ours.m_closestHitFraction, bullet.m_closestHitFraction, 1e-3f);
        // Bullet iterates to a tolerance; ours is exact, so normals agree to a few degrees
        EXPECT_NEAR(ours.normal.dot(bullet.normal.normalized()), 1.0f, 5e-3f);
        EXPECT_EQ(ours.child, bullet.child);
    }
}
