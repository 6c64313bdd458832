#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

// Ray tests of the engine's queries. Spheres and boxes, alone or as the
// children of a body's compound, are tested exactly in closed form; Bullet's
// general convex cast iterates and was the bulk of every ray's cost. Other
// shapes (triangle meshes) go to Bullet's own test. Either way a ray that
// starts inside a convex volume does not hit it, and hits are reported to
// the callback as Bullet reports them (fraction of the segment, normal in
// world space, the compound child as triangle index).
namespace Engine::RayShapes {

void TestObject(const btTransform &from, const btTransform &to, const btCollisionObject &object,
                btCollisionWorld::RayResultCallback &callback);

} // namespace Engine::RayShapes
