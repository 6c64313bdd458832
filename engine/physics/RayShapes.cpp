#include "engine/physics/RayShapes.h"

#include "engine/physics/BulletBridge.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <cmath>

namespace Engine::RayShapes {

namespace {

// Solves |a + t d| = radius for t. With radius 1, a = (-3, 0, 0) and d = (4, 0, 0): c = 8, dd =
// 16, ad = -12, the discriminant is 16 and t = (12 - 4) / 16 = 0.5, so the hit is at x = -1.
bool EnterSphere(btScalar radius, const btVector3 &a, const btVector3 &d, btScalar &fraction, btVector3 &normal) {
    const btScalar c = a.length2() - radius * radius;
    if (c <= 0.0f) return false; // starts inside
    const btScalar dd = d.length2();
    const btScalar ad = a.dot(d);
    // A zero-length segment has ad = 0 and leaves here too, so dd is not zero in the division
    // below.
    if (ad >= 0.0f || dd <= 0.0f) return false; // heading away
    const btScalar discriminant = ad * ad - dd * c;
    if (discriminant < 0.0f) return false;
    // The smaller root is where the line goes in; the larger one is where it comes out.
    const btScalar t = (-ad - std::sqrt(discriminant)) / dd;
    if (t < 0.0f || t > 1.0f) return false;
    fraction = t;
    normal = (a + d * t) / radius;
    return true;
}

// Clips the segment against the three pairs of faces. With half extents 1, a = (-3, 0, 0) and d =
// (4, 0, 0), x gives t0 = 0.5 and t1 = 1 while y and z are parallel and inside: fraction 0.5,
// normal (-1, 0, 0).
bool EnterBox(const btVector3 &half, const btVector3 &a, const btVector3 &d, btScalar &fraction, btVector3 &normal) {
    if (std::abs(a.x()) <= half.x() && std::abs(a.y()) <= half.y() && std::abs(a.z()) <= half.z())
        return false; // starts inside
    btScalar enter = 0.0f;
    btScalar leave = 1.0f;
    int axis = -1;
    btScalar side = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-9f) {
            if (std::abs(a[i]) > half[i]) return false; // parallel, outside the slab
            continue;
        }
        const btScalar inverse = 1.0f / d[i];
        btScalar t0 = (-half[i] - a[i]) * inverse;
        btScalar t1 = (half[i] - a[i]) * inverse;
        btScalar faceSide = -1.0f; // entering through the -half face
        // Moving towards negative, the +half face is met first, so the two swap and the normal
        // points to the positive side.
        if (t0 > t1) {
            std::swap(t0, t1);
            faceSide = 1.0f;
        }
        // The last slab to be entered gives the face that is hit; on a tie, as at an edge, the
        // earlier axis keeps it.
        if (t0 > enter) {
            enter = t0;
            axis = i;
            side = faceSide;
        }
        if (t1 < leave) leave = t1;
        if (enter > leave) return false;
    }
    if (axis < 0) return false;
    fraction = enter;
    normal.setValue(0.0f, 0.0f, 0.0f);
    normal[axis] = side;
    return true;
}

// Entry point of the segment a..b (local to the shape) into a sphere or box:
// false when it misses, starts inside, or the shape is of another kind.
bool Enter(const btCollisionShape &shape, const btVector3 &a, const btVector3 &b, btScalar &fraction,
           btVector3 &normal) {
    switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
        return EnterSphere(static_cast<const btSphereShape &>(shape).getRadius(), a, b - a, fraction, normal);
    case BOX_SHAPE_PROXYTYPE:
        // the margin is part of the box's size, as Bullet's own test sees it
        return EnterBox(static_cast<const btBoxShape &>(shape).getHalfExtentsWithMargin(), a, b - a, fraction, normal);
    default:
        return false;
    }
}

// One sphere or box placed in the world; reports a hit nearer than the best so far.
void TestSimple(const btCollisionShape &shape, const btTransform &placement, const btVector3 &from, const btVector3 &to,
                const btCollisionObject &object, int child, btCollisionWorld::RayResultCallback &callback) {
    btScalar fraction;
    btVector3 normal;
    if (!Enter(shape, placement.invXform(from), placement.invXform(to), fraction, normal)) return;
    if (fraction >= callback.m_closestHitFraction) return;
    btCollisionWorld::LocalShapeInfo info;
    info.m_shapePart = -1;
    info.m_triangleIndex = child;
    btCollisionWorld::LocalRayResult result(&object, child >= 0 ? &info : nullptr, placement.getBasis() * normal,
                                            fraction);
    callback.addSingleResult(result, true);
}

// True for an empty compound as well; the caller's loop then tests nothing and reports no hit.
bool AllChildrenSimple(const btCompoundShape &compound) {
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        if (!BulletBridge::IsSphereOrBox(*compound.getChildShape(i))) return false;
    return true;
}

} // namespace

void TestObject(const btTransform &from, const btTransform &to, const btCollisionObject &object,
                btCollisionWorld::RayResultCallback &callback) {
    const btCollisionShape &shape = *object.getCollisionShape();
    const btTransform &placement = object.getWorldTransform();
    if (BulletBridge::IsSphereOrBox(shape)) {
        TestSimple(shape, placement, from.getOrigin(), to.getOrigin(), object, -1, callback);
        return;
    }
    if (shape.getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        const auto &compound = static_cast<const btCompoundShape &>(shape);
        if (AllChildrenSimple(compound)) {
            for (int i = 0; i < compound.getNumChildShapes(); ++i) {
                if (callback.m_closestHitFraction == 0.0f) return; // an any-hit ray is done
                TestSimple(*compound.getChildShape(i), placement * compound.getChildTransform(i), from.getOrigin(),
                           to.getOrigin(), object, i, callback);
            }
            return;
        }
    }
    btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject *>(&object), &shape, placement, callback);
}

} // namespace Engine::RayShapes
