#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ForceMode.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class btCollisionShape;
class btCompoundShape;
class btRigidBody;

namespace Engine {

class Collider;
class PhysicsWorld;

// A simulated body. Its shape is the compound of the enabled solid colliders
// on its object and on children that have no nearer body (a lone collider at
// the centre of mass is used directly). The body joins the
// simulation when enabled, at its transform's placement, and leaves it when
// disabled, losing its velocities. It never sleeps.
// Each physics step: a transform moved from code teleports a dynamic body
// (velocities kept) and drags a kinematic one (which then pushes with the
// velocity of that motion); after the step a dynamic body writes its placement
// back to its transform.
// Drag works as v *= 1 / (1 + drag * dt) per step, applied to the velocity the
// step's forces and gravity produce (Bullet's own damping is left at zero).
class Rigidbody : public Behaviour, private GameObject::Observer {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return _mass; } // kilograms, > 0
    void SetMass(float mass);
    float Drag() const { return _drag; } // per second, >= 0
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; } // per second, >= 0
    void SetAngularDrag(float drag);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);

    glm::vec3 Velocity() const; // units per second
    void SetVelocity(glm::vec3 velocity);
    glm::vec3 AngularVelocity() const; // radians per second, world axes
    void SetAngularVelocity(glm::vec3 velocity);

    // Ignored while the body is out of the simulation (disabled, or kinematic).
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force); // world axes
    // The force at a world point: the same linear part, plus the torque of
    // the lever from the centre of mass, both read in the given mode.
    void AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode = ForceMode::Force);

    glm::vec3 Position() const; // the object's origin, as the body has it
    glm::quat Rotation() const;
    // Placed at the next physics step: a kinematic body moves there with the
    // matching velocity, a dynamic one is put there.
    void MovePosition(glm::vec3 position);
    void MoveRotation(glm::quat rotation);

    void SetFreezeRotation(bool x, bool y, bool z); // world axes that do not turn
    // Local to the object, unscaled. By default the volume-weighted centre of
    // the colliders; a value set here stays until ResetCenterOfMass.
    glm::vec3 CenterOfMass() const { return _centerOfMass; }
    void SetCenterOfMass(glm::vec3 center);
    void ResetCenterOfMass();
    glm::vec3 WorldCenterOfMass() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- engine internals
    bool InSimulationInternal() const { return _inWorld; }
    btRigidBody *BodyInternal() const { return _body.get(); }
    Collider *ColliderAtInternal(int childIndex) const; // by compound child, as contacts name them
    std::uint32_t ColliderLayerMaskInternal() const;    // layers of the colliders in its shape
    glm::vec3 VelocityBeforeStepInternal() const { return _velocityBeforeStep; }
    void AttachColliderInternal(Collider &collider);
    void DetachColliderInternal(Collider &collider);
    void AttachToPhysicsInternal(PhysicsWorld &physics);
    void DetachFromPhysicsInternal();
    void BeforeStepInternal(float deltaTime);
    void AfterStepInternal();
    void RebuildShapeInternal();

private:
    struct ChildPlacement {
        glm::vec3 position; // relative to the object, unscaled
        glm::quat rotation;
    };

    void OnGameObjectActivation(GameObject &, bool) override {}
    void OnGameObjectLayerChanged(GameObject &object) override;
    void ClaimColliders();
    bool SingleShape() const;
    void UseShape(btCollisionShape *shape);
    void UpdateMassProperties();
    void UpdateChildPlacements();
    void ApplyDrag(float deltaTime);
    void PlaceBody(glm::vec3 position, glm::quat rotation, bool teleport);
    void ApplyGravitySetting();

    PhysicsWorld *_physics = nullptr; // set while the body is in a simulation
    std::unique_ptr<btCompoundShape> _shape;
    std::unique_ptr<btRigidBody> _body;
    std::vector<Collider *> _colliders; // attached solid colliders, in attach order
    std::vector<Collider *> _children;  // compound children, in child order
    std::vector<ChildPlacement> _placements;
    std::vector<Collider *> _scratch;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    glm::vec3 _centerOfMass{0.0f};
    glm::vec3 _angularFactor{1.0f};
    glm::vec3 _velocityBeforeStep{0.0f};
    glm::vec3 _movePosition{0.0f};
    glm::quat _moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint64_t _syncedVersion = 0;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _customCenterOfMass = false;
    bool _inWorld = false;
    bool _hasMovePosition = false;
    bool _hasMoveRotation = false;
    bool _hasChildObjects = false; // some collider sits on a child object and may move relative to the body
};

} // namespace Engine
