#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

class btCollisionObject;
class btCollisionShape;
struct btDbvtProxy;

namespace Engine {

class PhysicsWorld;
class Rigidbody;

// Base of the collision volumes. When enabled, a collider finds the Rigidbody
// on its object or its nearest parent (AttachedRigidbody) and takes the
// transform's lossy scale; both are kept until it is enabled again.
//   - A solid collider with a body is part of that body's compound shape.
//   - A solid collider without a body is a static volume that follows its
//     transform every physics step.
//   - A trigger is a volume without contact response that follows its
//     transform every step and reports overlaps (enter, stay, exit).
// Contacts are reported only for pairs where at least one side has a body
// (kinematic counts). Disabling a collider forgets its pairs without exit
// calls; enabling it again starts them afresh with enter. The layer of a
// static or trigger volume is its object's; a body's colliders collide with
// the layer of the body's object (ray casts still test each collider's own).
class Collider : public Behaviour, private GameObject::Observer {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    Rigidbody *AttachedRigidbody() const { return _attachedRigidbody; } // null while disabled

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- engine internals
    std::uint32_t IdInternal() const { return _id; } // creation order, for stable pair keys
    bool InSimulationInternal() const { return _physics != nullptr; }
    btCollisionShape *ShapeInternal() const { return _shape; }
    btCollisionObject *ObjectInternal() const { return _object.get(); } // static or trigger volume, else null
    glm::vec3 WorldCenterInternal() const;
    glm::quat WorldRotationInternal() const;
    // Convex volumes may be part of a moving body; triangle meshes may not.
    virtual bool IsConvexInternal() const { return true; }
    virtual float VolumeInternal() const = 0; // scaled, cubic units; splits a body's mass
    void SyncTransformInternal();             // static and trigger volumes follow their transform
    void AttachToPhysicsInternal(PhysicsWorld &physics);
    void DetachFromPhysicsInternal();
    void SetAttachedRigidbodyInternal(Rigidbody *rigidbody); // a body claims or releases the collider

protected:
    // Makes the shape for the given absolute lossy scale, or refreshes the
    // one made before in place; it stays valid until the next call.
    virtual btCollisionShape *BuildShapeInternal(glm::vec3 scale) = 0;
    virtual glm::vec3 LocalCenter() const { return glm::vec3(0.0f); }
    // Subclasses call one of these after their size or centre changed: the
    // first when BuildShapeInternal refreshes the shape in place, the second
    // when it makes a new one.
    void OnShapeChanged();
    void OnShapeReplaced();

private:
    void OnGameObjectActivation(GameObject &, bool) override {}
    void OnGameObjectLayerChanged(GameObject &object) override;
    void Reattach();
    void InsertVolume(int layer); // the static or trigger volume, into its place in the simulation

    static inline std::uint32_t _nextId = 1;

    PhysicsWorld *_physics = nullptr; // set while the collider is in a simulation
    Rigidbody *_attachedRigidbody = nullptr;
    btCollisionShape *_shape = nullptr; // owned by the subclass
    std::unique_ptr<btCollisionObject> _object;
    std::unique_ptr<btDbvtProxy> _triggerProxy; // a trigger's place in the trigger trees, made once
    glm::vec3 _scale{1.0f};                     // absolute lossy scale taken when enabled
    std::uint64_t _syncedVersion = 0;
    std::uint32_t _id;
    bool _isTrigger = false;
};

} // namespace Engine
