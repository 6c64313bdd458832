#pragma once

#include "engine/core/World.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/RaycastHit.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class btCollisionObject;
class btDiscreteDynamicsWorld;
struct btDbvtProxy;

namespace Engine {

class Collider;
class Rigidbody;

// The Bullet simulation of one World. Constructing it registers it as the
// world's simulation (and adopts the bodies and colliders already enabled);
// destroying it takes every body and collider out and unregisters it. It must
// not outlive its World.
// One fixed step (Simulate):
//   1. static volumes and kinematic bodies follow their transforms; dynamic
//      bodies moved from code are teleported; drag is applied;
//   2. Bullet steps once by the fixed step;
//   3. dynamic bodies write their placement back to their transforms;
//   4. trigger volumes follow their transforms, overlaps and touches are
//      gathered and the contact callbacks are called (see ContactTracker).
// Layers: an object's layer L puts its volumes in group 1 << L; two layers
// collide when the matrix says so (all pairs by default).
class PhysicsWorld : public Simulation {
public:
    explicit PhysicsWorld(World &world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld &) = delete;
    PhysicsWorld &operator=(const PhysicsWorld &) = delete;

    // The simulation of a world, or null when it has none.
    static PhysicsWorld *Of(const World &world);
    // Makes room in the simulation's lists for their last peak and half as
    // much again, so a livelier match grows none of them mid-play. Called
    // when a level loads.
    void TopUp();
    World &GetWorld() const { return _world; }

    glm::vec3 Gravity() const { return _gravity; } // units per second squared
    void SetGravity(glm::vec3 gravity);

    // Symmetric; takes effect at once, also for pairs that already touch.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;
    std::uint32_t LayerCollisionMask(int layer) const; // bit L set: collides with layer L

    // Nearest hit within maxDistance along direction, on a collider whose
    // layer is in layerMask; triggers only when hitTriggers. A ray does not
    // hit a convex volume it starts inside. Queries see the placements of the
    // last step: a volume moved from code since is found there after the next.
    bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask, RaycastHit &hit,
                 bool hitTriggers = false) const;
    // Whether anything on the layers lies on the ray: stops at the first
    // accepted hit instead of looking for the nearest.
    bool RaycastAny(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
                    bool hitTriggers = false) const;

    // Layers that hold only solid volumes without a body (the arena). A ray
    // looking only at these tests those few volumes directly instead of
    // walking the broadphase. A body or trigger put on such a layer takes the
    // layer out of the set again (with a warning).
    void SetStaticOnlyLayers(std::uint32_t mask) { _staticOnlyLayers = mask; }
    std::uint32_t StaticOnlyLayers() const { return _staticOnlyLayers; }

    void Simulate(float fixedDeltaTime) override;

    std::size_t BodyCount() const { return _bodies.size(); } // bodies in the simulation
    std::size_t ColliderCount() const { return _colliders.size(); }
    std::size_t TriggerPairCount() const { return _contacts.TriggerPairCount(); }
    std::size_t TouchingPairCount() const { return _contacts.TouchingPairCount(); }

    // ---- engine internals (the physics components)
    btDiscreteDynamicsWorld &BulletWorldInternal() const;
    // Solid volumes and bodies go into Bullet's world; trigger volumes into
    // trees of their own (see TriggerTrees), with a proxy their collider keeps.
    void InsertObjectInternal(btCollisionObject &object, int layer);
    void InsertTriggerInternal(btCollisionObject &object, btDbvtProxy &proxy, int layer);
    void RemoveObjectInternal(btCollisionObject &object); // either kind
    void UpdateBoundsInternal(btCollisionObject &object); // a static or trigger volume moved
    void AddBodyInternal(Rigidbody &body);
    void RemoveBodyInternal(Rigidbody &body);
    // kind: the collider's own volume is static, a trigger, or part of a body
    enum class VolumeKind { Static, Trigger, BodyPart };
    void AddColliderInternal(Collider &collider, VolumeKind kind);
    void RemoveColliderInternal(Collider &collider);
    void ForgetContactsInternal(const Collider &collider);

private:
    struct Bullet; // the Bullet objects, kept out of this header

    void RefreshFilters();
    void CollectSolidContacts();
    void CollectTriggerOverlaps();

    World &_world;
    std::unique_ptr<Bullet> _bullet;
    glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
    std::array<std::uint32_t, 32> _layerMasks;
    std::vector<Rigidbody *> _bodies;
    std::vector<Collider *> _colliders;       // every collider in the simulation
    std::vector<Collider *> _staticColliders; // solid, without a body
    std::uint32_t _staticOnlyLayers = 0;
    std::vector<Collider *> _triggers;
    std::size_t _peakBodies = 0;    // most bodies in the simulation at once
    std::size_t _peakColliders = 0; // most colliders
    std::size_t _peakTriggers = 0;  // most triggers
    ContactTracker _contacts;
};

} // namespace Engine
