#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <array>
#include <cstdint>

class btCollisionObject;

namespace Engine {

// Trigger volumes, kept out of Bullet's broadphase in one bounding-volume
// tree per layer. Bullet refuses trigger pairs anyway (their overlaps are
// queried after the step), and a crowd's large volumes (a detector per car)
// would otherwise sit in the way of every ray and every pair search; a ray
// or query now walks only the trees of the layers it asks for.
// A leaf holds the volume's proxy, which is also the object's broadphase
// handle (layer group, collision mask, client object), as Bullet's own are.
class TriggerTrees {
public:
    TriggerTrees() = default;
    TriggerTrees(const TriggerTrees &) = delete;
    TriggerTrees &operator=(const TriggerTrees &) = delete;

    // The object's shape and world transform must be set.
    void Insert(btCollisionObject &object, btDbvtProxy &proxy, int layer, std::uint32_t collisionMask);
    void Remove(btCollisionObject &object);
    // After the object moved or its shape changed.
    void Update(btCollisionObject &object);
    // Keeps the trees balanced as their volumes move; once per step.
    void Optimize();

    std::uint32_t Layers() const { return _layers; } // bit L: layer L holds a trigger

    // Calls policy.Process(leaf) for every leaf on the given layers whose
    // bounds meet the box.
    void Query(const btVector3 &aabbMin, const btVector3 &aabbMax, std::uint32_t layers,
               btDbvt::ICollide &policy) const;
    // Calls policy.Process(leaf) for every leaf on the given layers whose
    // bounds the ray meets within its first `reach` units (the ray's
    // direction data as the broadphase walk of the same ray has them).
    void RayTest(const btVector3 &from, const btVector3 &to, const btBroadphaseRayCallback &ray, btScalar reach,
                 std::uint32_t layers, btDbvt::ICollide &policy) const;

    static btCollisionObject &ObjectOf(const btDbvtNode &leaf) {
        return *static_cast<btCollisionObject *>(static_cast<btDbvtProxy *>(leaf.data)->m_clientObject);
    }
    static btBroadphaseProxy *ProxyOf(const btDbvtNode &leaf) { return static_cast<btDbvtProxy *>(leaf.data); }

private:
    static btDbvtVolume BoundsOf(const btCollisionObject &object);

    std::array<btDbvt, 32> _trees;
    std::uint32_t _layers = 0;
    mutable btAlignedObjectArray<const btDbvtNode *> _rayStack;
};

} // namespace Engine
