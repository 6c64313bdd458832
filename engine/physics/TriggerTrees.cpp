/*
 * Files each trigger object under its layer's tree and answers box and ray queries by walking the
 * requested trees. Insert links object, proxy and leaf to one another; Update and Remove find
 * their way back through the object's broadphase handle. A bit mask records which trees hold
 * something, and each loop over layers follows it.
 */
#include "engine/physics/TriggerTrees.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <bit>
#include <cassert>

namespace Engine {

namespace {
// Leaves are kept a little larger than their volume, so a volume that
// moves a bit stays inside its leaf and the tree is left alone.
constexpr btScalar kLeafMargin = 0.25f;
} // namespace

btDbvtVolume TriggerTrees::BoundsOf(const btCollisionObject &object) {
    btVector3 aabbMin;
    btVector3 aabbMax;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), aabbMin, aabbMax);
    return btDbvtVolume::FromMM(aabbMin, aabbMax);
}

void TriggerTrees::Insert(btCollisionObject &object, btDbvtProxy &proxy, int layer, std::uint32_t collisionMask) {
    // An object sits in one tree at a time: changing its layer takes a Remove and a new Insert.
    // The proxy belongs to the caller and must stay alive until Remove.
    assert(layer >= 0 && layer < 32 && !object.getBroadphaseHandle());
    btDbvtVolume bounds = BoundsOf(object);
    proxy.m_clientObject = &object;
    proxy.m_collisionFilterGroup = static_cast<int>(1u << layer);
    proxy.m_collisionFilterMask = static_cast<int>(collisionMask);
    proxy.m_aabbMin = bounds.Mins();
    proxy.m_aabbMax = bounds.Maxs();
    proxy.stage = layer; // which tree holds it (Bullet uses the field for its own sets)
    // Only the leaf grows; the proxy has already taken the exact box.
    bounds.Expand(btVector3(kLeafMargin, kLeafMargin, kLeafMargin));
    proxy.leaf = _trees[static_cast<std::size_t>(layer)].insert(bounds, &proxy);
    object.setBroadphaseHandle(&proxy);
    _layers |= 1u << layer;
}

void TriggerTrees::Remove(btCollisionObject &object) {
    auto *proxy = static_cast<btDbvtProxy *>(object.getBroadphaseHandle());
    if (!proxy) return;
    btDbvt &tree = _trees[static_cast<std::size_t>(proxy->stage)];
    tree.remove(proxy->leaf);
    proxy->leaf = nullptr;
    object.setBroadphaseHandle(nullptr);
    // An emptied tree loses its bit, so later walks skip it.
    if (!tree.m_root) _layers &= ~(1u << proxy->stage);
}

void TriggerTrees::Update(btCollisionObject &object) {
    auto *proxy = static_cast<btDbvtProxy *>(object.getBroadphaseHandle());
    if (!proxy) return;
    btDbvtVolume bounds = BoundsOf(object);
    proxy->m_aabbMin = bounds.Mins();
    proxy->m_aabbMax = bounds.Maxs();
    // Nothing changes while the leaf still contains the new box; otherwise the box is expanded by
    // the margin and the leaf reinserted. A volume inserted at x 0 to 1 has a leaf from -0.25 to
    // 1.25: at 0.2 to 1.2 it stays, at 0.3 to 1.3 the leaf becomes 0.05 to 1.55.
    _trees[static_cast<std::size_t>(proxy->stage)].update(proxy->leaf, bounds, kLeafMargin);
}

void TriggerTrees::Optimize() {
    // Clearing the lowest set bit each round visits just the occupied layers: mask 1010 gives
    // layer 1, then 3. One pass reinserts a single leaf per tree, which keeps the cost small.
    for (std::uint32_t layers = _layers; layers; layers &= layers - 1)
        _trees[static_cast<std::size_t>(std::countr_zero(layers))].optimizeIncremental(1);
}

void TriggerTrees::Query(const btVector3 &aabbMin, const btVector3 &aabbMax, std::uint32_t layers,
                         btDbvt::ICollide &policy) const {
    const btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    for (layers &= _layers; layers; layers &= layers - 1) {
        const btDbvt &tree = _trees[static_cast<std::size_t>(std::countr_zero(layers))];
        tree.collideTV(tree.m_root, box, policy);
    }
}

void TriggerTrees::RayTest(const btVector3 &from, const btVector3 &to, const btBroadphaseRayCallback &ray,
                           btScalar reach, std::uint32_t layers, btDbvt::ICollide &policy) const {
    unsigned int signs[3] = {ray.m_signs[0], ray.m_signs[1], ray.m_signs[2]};
    // Zero extents: the ray is tested as a line without thickness.
    const btVector3 none(0.0f, 0.0f, 0.0f);
    for (layers &= _layers; layers; layers &= layers - 1) {
        const btDbvt &tree = _trees[static_cast<std::size_t>(std::countr_zero(layers))];
        // The stack is reused between calls, so a policy must not start another RayTest on this
        // object.
        tree.rayTestInternal(tree.m_root, from, to, ray.m_rayDirectionInverse, signs, reach, none, none, _rayStack,
                             policy);
    }
}

} // namespace Engine
