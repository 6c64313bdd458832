#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/BulletAllocator.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RayShapes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerTrees.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <utility>

namespace Engine {

using namespace BulletBridge;

namespace {

constexpr float kContactSlop = 0.01f;     // a first real contact can sit a hair above zero
constexpr float kMaximumRayLength = 1e5f; // "infinite" rays stop here
constexpr std::size_t kReservedPairs = 256;

std::vector<std::pair<const World *, PhysicsWorld *>> &Registry() {
    static std::vector<std::pair<const World *, PhysicsWorld *>> registry;
    return registry;
}

bool IsMovingBody(const btCollisionObject &object) {
    const Rigidbody *body = BodyOf(object);
    return body && !body->IsKinematic();
}

Rigidbody *SimulatedBodyOf(const Collider &collider) {
    Rigidbody *body = collider.AttachedRigidbody();
    return body && body->InSimulationInternal() ? body : nullptr;
}

// Whether a trigger and another volume report to each other: at least one
// side has a body, and a body's own volumes never meet.
bool PairReports(const Collider &a, const Collider &b) {
    if (&a == &b || !a.IsActiveAndEnabled() || !b.IsActiveAndEnabled()) return false;
    const Rigidbody *bodyA = SimulatedBodyOf(a);
    const Rigidbody *bodyB = SimulatedBodyOf(b);
    if (!bodyA && !bodyB) return false;
    return bodyA != bodyB;
}

// Broadphase pairs Bullet keeps (and so collides): layers that collide, no
// triggers (their overlaps are queried after the step), and at least one
// moving body: static and kinematic volumes neither collide nor report
// among themselves.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy *p0, btBroadphaseProxy *p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const auto &a = *static_cast<const btCollisionObject *>(p0->m_clientObject);
        const auto &b = *static_cast<const btCollisionObject *>(p1->m_clientObject);
        if (KindOf(a) == TriggerVolume || KindOf(b) == TriggerVolume) return false;
        return IsMovingBody(a) || IsMovingBody(b);
    }
};

// Exact overlap of two spheres or boxes (boxes by separating axes), margins
// included as Bullet counts them.
bool SimpleShapesOverlap(const btCollisionShape &a, const btTransform &ta, const btCollisionShape &b,
                         const btTransform &tb) {
    const bool sphereA = a.getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    const bool sphereB = b.getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    if (sphereA && sphereB) {
        const btScalar reach =
            static_cast<const btSphereShape &>(a).getRadius() + static_cast<const btSphereShape &>(b).getRadius();
        return (tb.getOrigin() - ta.getOrigin()).length2() <= reach * reach;
    }
    if (sphereA || sphereB) {
        const btSphereShape &sphere = static_cast<const btSphereShape &>(sphereA ? a : b);
        const btBoxShape &box = static_cast<const btBoxShape &>(sphereA ? b : a);
        const btTransform &ts = sphereA ? ta : tb;
        const btTransform &tbox = sphereA ? tb : ta;
        const btVector3 local = tbox.invXform(ts.getOrigin());
        const btVector3 half = box.getHalfExtentsWithMargin();
        btVector3 closest = local;
        closest.setMax(-half);
        closest.setMin(half);
        const btScalar r = sphere.getRadius();
        return (local - closest).length2() <= r * r;
    }
    const btVector3 ha = static_cast<const btBoxShape &>(a).getHalfExtentsWithMargin();
    const btVector3 hb = static_cast<const btBoxShape &>(b).getHalfExtentsWithMargin();
    const btMatrix3x3 &ra = ta.getBasis();
    const btMatrix3x3 &rb = tb.getBasis();
    // rotation of b in a's frame, and the centre offset in a's frame
    btScalar r[3][3];
    btScalar absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = ra.getColumn(i).dot(rb.getColumn(j));
            absR[i][j] = std::abs(r[i][j]) + 1e-6f;
        }
    const btVector3 d = tb.getOrigin() - ta.getOrigin();
    const btScalar t[3] = {d.dot(ra.getColumn(0)), d.dot(ra.getColumn(1)), d.dot(ra.getColumn(2))};
    for (int i = 0; i < 3; ++i) {
        const btScalar rb2 = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        if (std::abs(t[i]) > ha[i] + rb2) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const btScalar ra2 = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
        if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra2 + hb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const btScalar ra2 = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            const btScalar rb2 = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra2 + rb2) return false;
        }
    }
    return true;
}

// Gathers what one trigger volume overlaps, exactly (points at or below zero
// distance; the broadphase alone only knows bounding boxes).
struct OverlapQuery : btCollisionWorld::ContactResultCallback {
    ContactTracker *tracker = nullptr;
    Collider *trigger = nullptr;
    const btCollisionObject *ghost = nullptr;
    const Rigidbody *triggerBody = nullptr;
    Collider *last = nullptr;

    void Begin(ContactTracker &contacts, Collider &volume) {
        tracker = &contacts;
        trigger = &volume;
        ghost = volume.ObjectInternal();
        triggerBody = SimulatedBodyOf(volume);
        last = nullptr;
        m_collisionFilterGroup = ghost->getBroadphaseHandle()->m_collisionFilterGroup;
        m_collisionFilterMask = ghost->getBroadphaseHandle()->m_collisionFilterMask;
    }

    bool needsCollision(btBroadphaseProxy *proxy) const override {
        if (!ContactResultCallback::needsCollision(proxy)) return false;
        const auto &other = *static_cast<const btCollisionObject *>(proxy->m_clientObject);
        if (&other == ghost) return false;
        if (const Rigidbody *body = BodyOf(other)) {
            if (body == triggerBody) return false;
            return !ShapesDecided(other);
        }
        if (triggerBody) {
            // volumes riding on the same body (a pawn's own hit box and ram) never meet
            if (KindOf(other) == TriggerVolume &&
                SimulatedBodyOf(*static_cast<const Collider *>(other.getUserPointer())) == triggerBody)
                return false;
            return !ShapesDecided(other);
        }
        // without a body of its own the trigger only meets volumes that have one:
        // skip the narrow phase against the static arena
        if (KindOf(other) != TriggerVolume) return false;
        return SimulatedBodyOf(*static_cast<const Collider *>(other.getUserPointer())) != nullptr;
    }

    // Spheres and boxes are told apart here: Bullet's closest-point query
    // runs a general convex test with a penetration search, costly for
    // volumes that overlap deeply every step (a detector holding whole cars,
    // a ram volume inside a hit box). Answers whether the pair was decided.
    bool ShapesDecided(const btCollisionObject &other) const {
        const btCollisionShape *mine = ghost->getCollisionShape();
        const btCollisionShape *theirs = other.getCollisionShape();
        if (!IsSphereOrBox(*mine) || !IsSphereOrBox(*theirs)) return false;
        if (!SimpleShapesOverlap(*mine, ghost->getWorldTransform(), *theirs, other.getWorldTransform())) return true;
        Collider *collider = ColliderOf(other, 0);
        if (!collider || collider == last) return true;
        const_cast<OverlapQuery *>(this)->last = collider;
        if (PairReports(*trigger, *collider)) tracker->AddTriggerOverlap(*trigger, *collider);
        return true;
    }

    btScalar addSingleResult(btManifoldPoint &point, const btCollisionObjectWrapper *wrap0, int, int index0,
                             const btCollisionObjectWrapper *wrap1, int, int index1) override {
        if (point.getDistance() > 0.0f) return 0.0f;
        const bool ghostFirst = wrap0->getCollisionObject() == ghost;
        const btCollisionObject &other = *(ghostFirst ? wrap1 : wrap0)->getCollisionObject();
        Collider *collider = ColliderOf(other, ghostFirst ? index1 : index0);
        if (!collider || collider == last) return 0.0f;
        last = collider;
        if (PairReports(*trigger, *collider)) tracker->AddTriggerOverlap(*trigger, *collider);
        return 0.0f;
    }
};

// Hands the trigger volumes near a trigger to its overlap query.
struct TriggerPairCollector : btDbvt::ICollide {
    OverlapQuery *query = nullptr;
    btCollisionObject *ghost = nullptr;
    btCollisionWorld *world = nullptr;

    void Process(const btDbvtNode *leaf) override {
        btCollisionObject &other = TriggerTrees::ObjectOf(*leaf);
        if (&other == ghost || !query->needsCollision(TriggerTrees::ProxyOf(*leaf))) return;
        world->contactPairTest(ghost, &other, *query); // only shapes the query could not decide itself
    }
};

// Nearest accepted hit: layers are tested per collider (a body's colliders
// may sit on other layers than the body's object).
struct RayQuery : btCollisionWorld::RayResultCallback {
    std::uint32_t layerMask = 0;
    bool hitTriggers = false;
    bool anyHit = false; // a fraction of 0 makes Bullet stop testing
    Collider *collider = nullptr;
    btVector3 normal{0.0f, 0.0f, 0.0f};

    bool needsCollision(btBroadphaseProxy *proxy) const override {
        const auto &object = *static_cast<const btCollisionObject *>(proxy->m_clientObject);
        switch (KindOf(object)) {
        case TriggerVolume:
            return hitTriggers && (static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & layerMask);
        case StaticVolume:
            return static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & layerMask;
        case Body: {
            // layers are per collider: skip bodies none of whose colliders is wanted
            const Rigidbody *body = BodyOf(object);
            return body && (body->ColliderLayerMaskInternal() & layerMask) != 0;
        }
        default:
            return false;
        }
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult &result, bool normalInWorldSpace) override {
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider *hit = ColliderOf(*result.m_collisionObject, child);
        if (!hit || !hit->IsActiveAndEnabled()) return m_closestHitFraction;
        if (!((1u << hit->GetGameObject()->Layer()) & layerMask)) return m_closestHitFraction;
        if (hit->IsTrigger() && !hitTriggers) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        collider = hit;
        if (anyHit) m_closestHitFraction = 0.0f;
        return m_closestHitFraction;
    }
};

// One ray's walk: Bullet's broadphase hands it proxies, the trigger trees
// hand it leaves; each volume the query accepts is tested exactly.
struct RayWalk : btBroadphaseRayCallback, btDbvt::ICollide {
    RayQuery *query;
    btTransform from;
    btTransform to;

    RayWalk(const btVector3 &origin, const btVector3 &end, RayQuery &rayQuery) : query(&rayQuery) {
        btVector3 direction = end - origin;
        direction.normalize();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        m_lambda_max = direction.dot(end - origin);
        from.setIdentity();
        from.setOrigin(origin);
        to.setIdentity();
        to.setOrigin(end);
    }

    bool process(const btBroadphaseProxy *proxy) override {
        if (query->m_closestHitFraction == 0.0f) return false; // an any-hit ray is done
        if (!query->needsCollision(const_cast<btBroadphaseProxy *>(proxy))) return true;
        RayShapes::TestObject(from, to, *static_cast<const btCollisionObject *>(proxy->m_clientObject), *query);
        return true;
    }
    void Process(const btDbvtNode *leaf) override { process(TriggerTrees::ProxyOf(*leaf)); }
};

// A ray against the solid volumes without a body only, tested one by one.
void RayTestStatic(const std::vector<Collider *> &statics, RayWalk &walk) {
    const btVector3 &from = walk.from.getOrigin();
    const btVector3 &to = walk.to.getOrigin();
    const btVector3 rayMin(std::min(from.x(), to.x()), std::min(from.y(), to.y()), std::min(from.z(), to.z()));
    const btVector3 rayMax(std::max(from.x(), to.x()), std::max(from.y(), to.y()), std::max(from.z(), to.z()));
    for (Collider *collider : statics) {
        btCollisionObject *object = collider->ObjectInternal();
        if (!object || !object->getBroadphaseHandle()) continue;
        const btBroadphaseProxy &proxy = *object->getBroadphaseHandle();
        // bounds first: most volumes lie nowhere near the ray
        if (rayMax.x() < proxy.m_aabbMin.x() || rayMin.x() > proxy.m_aabbMax.x() || rayMax.y() < proxy.m_aabbMin.y() ||
            rayMin.y() > proxy.m_aabbMax.y() || rayMax.z() < proxy.m_aabbMin.z() || rayMin.z() > proxy.m_aabbMax.z())
            continue;
        if (!walk.process(&proxy)) return;
    }
}

} // namespace

struct PhysicsWorld::Bullet {
    PairFilter filter; // outlives the world that calls it
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    OverlapQuery overlaps;
    TriggerPairCollector triggerPairs;
    TriggerTrees triggers;
    std::vector<btCollisionObject *> reinsert;

    // A ray on static-only layers tests those volumes directly; otherwise
    // Bullet's broadphase walks the solids, then the trigger trees of the
    // ray's layers are walked (only as far as the nearest hit so far).
    void RayTest(const btVector3 &from, const btVector3 &to, RayQuery &query, const std::vector<Collider *> &statics,
                 std::uint32_t staticOnlyLayers) {
        RayWalk walk(from, to, query);
        if (!query.hitTriggers && (query.layerMask & ~staticOnlyLayers) == 0)
            RayTestStatic(statics, walk);
        else
            RayTest(walk);
    }
    void RayTest(RayWalk &walk) {
        const btVector3 &from = walk.from.getOrigin();
        const btVector3 &to = walk.to.getOrigin();
        broadphase.rayTest(from, to, walk);
        const RayQuery &query = *walk.query;
        if (!query.hitTriggers || !(query.layerMask & triggers.Layers()) || query.m_closestHitFraction == 0.0f) return;
        triggers.RayTest(from, to, walk, walk.m_lambda_max * query.m_closestHitFraction, query.layerMask, walk);
    }
};

// ---------------------------------------------------------------- lifetime

namespace {
// Bullet's allocator goes in before any Bullet object is made.
bool InstallAllocator() {
    BulletAllocator::Install();
    return true;
}
} // namespace

PhysicsWorld::PhysicsWorld(World &world) : _world(world), _bullet((InstallAllocator(), std::make_unique<Bullet>())) {
    assert(!Of(world) && "the world has a PhysicsWorld already");
    _layerMasks.fill(0xFFFFFFFFu);
    btDiscreteDynamicsWorld &bullet = _bullet->world;
    bullet.setGravity(ToBullet(_gravity));
    // New pairs are found once per step for everything that moved, not at
    // every single bounds update: trigger volumes move every step and their
    // pairs are refused anyway.
    _bullet->broadphase.m_deferedcollide = true;
    // Arcade bodies: spheres on a floor and against each other settle in a
    // few solver passes; the default ten mostly add cost in a crowd.
    bullet.getSolverInfo().m_numIterations = 4;
    // static and trigger volumes update their bounds when they move
    bullet.setForceUpdateAllAabbs(false);
    bullet.getPairCache()->setOverlapFilterCallback(&_bullet->filter);
    _contacts.Reserve(kReservedPairs);
    Registry().emplace_back(&world, this);
    world.SetSimulation(this);

    // components enabled before the simulation existed join it now
    std::vector<Rigidbody *> bodies;
    world.FindObjectsOfType(bodies);
    for (Rigidbody *body : bodies)
        if (body->IsActiveAndEnabled()) body->AttachToPhysicsInternal(*this);
    std::vector<Collider *> colliders;
    world.FindObjectsOfType(colliders);
    for (Collider *collider : colliders)
        if (collider->IsActiveAndEnabled()) collider->AttachToPhysicsInternal(*this);
}

PhysicsWorld::~PhysicsWorld() {
    const std::vector<Collider *> colliders = _colliders;
    for (Collider *collider : colliders) collider->DetachFromPhysicsInternal();
    const std::vector<Rigidbody *> bodies = _bodies;
    for (Rigidbody *body : bodies) body->DetachFromPhysicsInternal();
    _contacts.Clear();
    if (_world.GetSimulation() == this) _world.SetSimulation(nullptr);
    auto &registry = Registry();
    registry.erase(std::remove_if(registry.begin(), registry.end(), [this](const auto &e) { return e.second == this; }),
                   registry.end());
}

PhysicsWorld *PhysicsWorld::Of(const World &world) {
    for (const auto &[owner, physics] : Registry())
        if (owner == &world) return physics;
    return nullptr;
}

btDiscreteDynamicsWorld &PhysicsWorld::BulletWorldInternal() const { return _bullet->world; }

// ---------------------------------------------------------------- settings

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
    _gravity = gravity;
    _bullet->world.setGravity(ToBullet(gravity)); // every body that uses gravity
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        Log::Error("SetLayerCollision({}, {}): layers are 0-31; ignored", layerA, layerB);
        return;
    }
    const std::uint32_t bitA = 1u << layerA;
    const std::uint32_t bitB = 1u << layerB;
    if (collide) {
        _layerMasks[layerA] |= bitB;
        _layerMasks[layerB] |= bitA;
    } else {
        _layerMasks[layerA] &= ~bitB;
        _layerMasks[layerB] &= ~bitA;
    }
    RefreshFilters();
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    return (_layerMasks[layerA] >> layerB) & 1u;
}

std::uint32_t PhysicsWorld::LayerCollisionMask(int layer) const {
    return layer >= 0 && layer <= 31 ? _layerMasks[layer] : 0u;
}

void PhysicsWorld::RefreshFilters() {
    // Bullet checks the filter when a pair forms: put every object in again
    // so pairs that touch already follow the new matrix
    const auto &objects = _bullet->world.getCollisionObjectArray();
    _bullet->reinsert.clear();
    for (int i = 0; i < objects.size(); ++i) _bullet->reinsert.push_back(objects[i]);
    for (btCollisionObject *object : _bullet->reinsert) {
        const auto group = static_cast<std::uint32_t>(object->getBroadphaseHandle()->m_collisionFilterGroup);
        const int layer = group ? std::countr_zero(group) : 0;
        RemoveObjectInternal(*object);
        InsertObjectInternal(*object, layer);
    }
    _bullet->reinsert.clear();
    for (Collider *trigger : _triggers) {
        btBroadphaseProxy *proxy = trigger->ObjectInternal()->getBroadphaseHandle();
        if (!proxy) continue;
        const int layer = std::countr_zero(static_cast<std::uint32_t>(proxy->m_collisionFilterGroup));
        proxy->m_collisionFilterMask = static_cast<int>(_layerMasks[static_cast<std::size_t>(layer)]);
    }
}

// ---------------------------------------------------------------- membership

void PhysicsWorld::InsertObjectInternal(btCollisionObject &object, int layer) {
    const int group = static_cast<int>(1u << layer);
    const int mask = static_cast<int>(_layerMasks[static_cast<std::size_t>(layer)]);
    if (btRigidBody *body = btRigidBody::upcast(&object)) {
        _bullet->world.addRigidBody(body, group, mask);
        body->forceActivationState(DISABLE_DEACTIVATION); // adding may put kinematic bodies to sleep
    } else {
        _bullet->world.addCollisionObject(&object, group, mask);
    }
}

void PhysicsWorld::InsertTriggerInternal(btCollisionObject &object, btDbvtProxy &proxy, int layer) {
    _bullet->triggers.Insert(object, proxy, layer, _layerMasks[static_cast<std::size_t>(layer)]);
}

void PhysicsWorld::UpdateBoundsInternal(btCollisionObject &object) {
    if (KindOf(object) == TriggerVolume)
        _bullet->triggers.Update(object);
    else
        _bullet->world.updateSingleAabb(&object);
}

void PhysicsWorld::RemoveObjectInternal(btCollisionObject &object) {
    if (KindOf(object) == TriggerVolume)
        _bullet->triggers.Remove(object);
    else if (btRigidBody *body = btRigidBody::upcast(&object))
        _bullet->world.removeRigidBody(body);
    else
        _bullet->world.removeCollisionObject(&object);
}

void PhysicsWorld::TopUp() {
    // room for the last peak and half as much again, as the pools keep
    auto room = [](std::size_t peak) { return peak + peak / 2 + 16; };
    _bodies.reserve(room(_peakBodies));
    _colliders.reserve(room(_peakColliders));
    _triggers.reserve(room(_peakTriggers));
}

void PhysicsWorld::AddBodyInternal(Rigidbody &body) {
    if (std::find(_bodies.begin(), _bodies.end(), &body) == _bodies.end()) _bodies.push_back(&body);
    _peakBodies = std::max(_peakBodies, _bodies.size());
}

void PhysicsWorld::RemoveBodyInternal(Rigidbody &body) {
    _bodies.erase(std::remove(_bodies.begin(), _bodies.end(), &body), _bodies.end());
}

void PhysicsWorld::AddColliderInternal(Collider &collider, VolumeKind kind) {
    _colliders.push_back(&collider);
    _peakColliders = std::max(_peakColliders, _colliders.size());
    if (kind == VolumeKind::Static) _staticColliders.push_back(&collider);
    const std::uint32_t layer = 1u << collider.GetGameObject()->Layer();
    if (kind != VolumeKind::Static && (_staticOnlyLayers & layer)) {
        Log::Warn("Physics: '{}' moves or is a trigger, on a layer declared static-only; rays on it walk the "
                  "broadphase again",
                  collider.GetGameObject()->Name());
        _staticOnlyLayers &= ~layer;
    }
    if (kind == VolumeKind::Trigger) {
        _triggers.push_back(&collider);
        _peakTriggers = std::max(_peakTriggers, _triggers.size());
    }
}

void PhysicsWorld::RemoveColliderInternal(Collider &collider) {
    for (auto *list : {&_colliders, &_staticColliders, &_triggers})
        list->erase(std::remove(list->begin(), list->end(), &collider), list->end());
}

void PhysicsWorld::ForgetContactsInternal(const Collider &collider) { _contacts.Forget(collider); }

// ---------------------------------------------------------------- queries

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
                           RaycastHit &hit, bool hitTriggers) const {
    const float length = glm::length(direction);
    if (!(length > 1e-6f) || !(maxDistance > 0.0f)) return false;
    const glm::vec3 unit = direction / length;
    const float reach = std::min(maxDistance, kMaximumRayLength);
    RayQuery query;
    query.layerMask = layerMask;
    query.hitTriggers = hitTriggers;
    _bullet->RayTest(ToBullet(origin), ToBullet(origin + unit * reach), query, _staticColliders, _staticOnlyLayers);
    if (!query.collider) return false;
    hit.distance = query.m_closestHitFraction * reach;
    hit.point = origin + unit * hit.distance;
    hit.normal = glm::normalize(ToGlm(query.normal));
    hit.collider = query.collider;
    return true;
}

bool PhysicsWorld::RaycastAny(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
                              bool hitTriggers) const {
    const float length = glm::length(direction);
    if (!(length > 1e-6f) || !(maxDistance > 0.0f)) return false;
    const float reach = std::min(maxDistance, kMaximumRayLength);
    RayQuery query;
    query.layerMask = layerMask;
    query.hitTriggers = hitTriggers;
    query.anyHit = true;
    _bullet->RayTest(ToBullet(origin), ToBullet(origin + direction / length * reach), query, _staticColliders,
                     _staticOnlyLayers);
    return query.collider != nullptr;
}

// ---------------------------------------------------------------- step

void PhysicsWorld::Simulate(float fixedDeltaTime) {
    for (Collider *collider : _staticColliders) collider->SyncTransformInternal();
    for (Rigidbody *body : _bodies) body->BeforeStepInternal(fixedDeltaTime);
    _bullet->world.stepSimulation(fixedDeltaTime, 0);
    for (Rigidbody *body : _bodies) body->AfterStepInternal();
    // the step moved the bodies after its own bounds update
    _bullet->world.updateAabbs();
    for (Collider *trigger : _triggers) trigger->SyncTransformInternal();
    _bullet->triggers.Optimize();
    CollectSolidContacts(); // before the overlap queries, which add and drop manifolds
    CollectTriggerOverlaps();
    _contacts.Dispatch();
}

void PhysicsWorld::CollectSolidContacts() {
    btCollisionDispatcher &dispatcher = _bullet->dispatcher;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold &manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject &object0 = *manifold.getBody0();
        const btCollisionObject &object1 = *manifold.getBody1();
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint &point = manifold.getContactPoint(j);
            if (point.getDistance() >= kContactSlop) continue;
            Collider *collider0 = ColliderOf(object0, point.m_index0);
            Collider *collider1 = ColliderOf(object1, point.m_index1);
            if (!collider0 || !collider1 || !collider0->IsActiveAndEnabled() || !collider1->IsActiveAndEnabled())
                continue;
            const glm::vec3 middle = 0.5f * (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB()));
            _contacts.AddSolidPoint(*collider0, *collider1, middle, ToGlm(point.m_normalWorldOnB), point.getDistance(),
                                    point.getAppliedImpulse());
        }
    }
}

void PhysicsWorld::CollectTriggerOverlaps() {
    OverlapQuery &query = _bullet->overlaps;
    TriggerPairCollector &pairs = _bullet->triggerPairs;
    pairs.query = &query;
    pairs.world = &_bullet->world;
    const TriggerTrees &trees = _bullet->triggers;
    for (Collider *trigger : _triggers) {
        btCollisionObject *ghost = trigger->ObjectInternal();
        query.Begin(_contacts, *trigger);
        _bullet->world.contactTest(ghost, query); // solid volumes and bodies
        // and the other triggers, on the layers this one meets
        const btBroadphaseProxy &proxy = *ghost->getBroadphaseHandle();
        const auto mask = static_cast<std::uint32_t>(proxy.m_collisionFilterMask);
        if (!(mask & trees.Layers())) continue;
        pairs.ghost = ghost;
        trees.Query(proxy.m_aabbMin, proxy.m_aabbMax, mask, pairs);
    }
}

} // namespace Engine
