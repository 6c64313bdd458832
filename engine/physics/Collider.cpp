#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <glm/common.hpp>

namespace Engine {

using namespace BulletBridge;

Collider::Collider() : _id(_nextId++) {}

Collider::~Collider() = default;

void Collider::SetIsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) return;
    if (!_physics) {
        _isTrigger = isTrigger;
        return;
    }
    PhysicsWorld &physics = *_physics;
    DetachFromPhysicsInternal();
    _isTrigger = isTrigger;
    AttachToPhysicsInternal(physics);
}

void Collider::OnEnable() {
    if (PhysicsWorld *physics = PhysicsWorld::Of(GetWorld())) AttachToPhysicsInternal(*physics);
}

void Collider::OnDisable() { DetachFromPhysicsInternal(); }

void Collider::OnDestroy() { DetachFromPhysicsInternal(); }

glm::vec3 Collider::WorldCenterInternal() const { return GetTransform()->TransformPoint(LocalCenter()); }

glm::quat Collider::WorldRotationInternal() const { return GetTransform()->Rotation(); }

void Collider::AttachToPhysicsInternal(PhysicsWorld &physics) {
    if (_physics) return;
    _physics = &physics;
    _attachedRigidbody = GetGameObject()->GetComponentInParent<Rigidbody>();
    const Transform &transform = *GetTransform();
    _scale = glm::abs(transform.LossyScale());
    _shape = BuildShapeInternal(_scale);
    _syncedVersion = transform.Version();

    if (!_isTrigger && _attachedRigidbody) {
        physics.AddColliderInternal(*this, PhysicsWorld::VolumeKind::BodyPart);
        _attachedRigidbody->AttachColliderInternal(*this);
    } else {
        const Kind kind = _isTrigger ? TriggerVolume : StaticVolume;
        if (!_object) _object = std::make_unique<btCollisionObject>();
        if (_isTrigger && !_triggerProxy) {
            const btVector3 zero(0.0f, 0.0f, 0.0f);
            _triggerProxy = std::make_unique<btDbvtProxy>(zero, zero, nullptr, 0, 0);
        }
        int flags = _isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : btCollisionObject::CF_STATIC_OBJECT;
        // Meshes smooth the contacts on their inner edges (see MeshCollider)
        // and solve only touching points: the near-miss points that Bullet
        // adds for the neighbouring triangles make rolling bodies hop.
        if (!IsConvexInternal()) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        _object->setCollisionFlags(flags);
        _object->setContactProcessingThreshold(IsConvexInternal() ? BT_LARGE_FLOAT : 0.0f);
        _object->setUserIndex(kind);
        _object->setUserPointer(this);
        _object->setCollisionShape(_shape);
        _object->setFriction(kFriction);
        _object->setWorldTransform(ToBullet(WorldCenterInternal(), WorldRotationInternal()));
        // volumes that only move when their transform does keep out of Bullet's
        // per-step bounds update; SyncTransformInternal updates them
        _object->forceActivationState(ISLAND_SLEEPING);
        InsertVolume(GetGameObject()->Layer());
        physics.AddColliderInternal(*this,
                                    _isTrigger ? PhysicsWorld::VolumeKind::Trigger : PhysicsWorld::VolumeKind::Static);
    }
    GetGameObject()->AddObserverInternal(this);
}

void Collider::DetachFromPhysicsInternal() {
    if (!_physics) return;
    PhysicsWorld &physics = *_physics;
    physics.ForgetContactsInternal(*this);
    if (_object && _object->getBroadphaseHandle())
        physics.RemoveObjectInternal(*_object);
    else if (_attachedRigidbody)
        _attachedRigidbody->DetachColliderInternal(*this);
    physics.RemoveColliderInternal(*this);
    GetGameObject()->RemoveObserverInternal(this);
    _physics = nullptr;
    _attachedRigidbody = nullptr;
}

void Collider::SetAttachedRigidbodyInternal(Rigidbody *rigidbody) {
    if (!_physics || _attachedRigidbody == rigidbody) return;
    // a body that appeared above the collider (or went away) takes it over:
    // enter the simulation again and resolve the body afresh
    Reattach();
}

void Collider::Reattach() {
    if (!_physics) return;
    PhysicsWorld &physics = *_physics;
    DetachFromPhysicsInternal();
    AttachToPhysicsInternal(physics);
}

void Collider::SyncTransformInternal() {
    if (!_object || !_physics) return;
    const std::uint64_t version = GetTransform()->Version();
    if (version == _syncedVersion) return;
    _syncedVersion = version;
    _object->setWorldTransform(ToBullet(WorldCenterInternal(), WorldRotationInternal()));
    _physics->UpdateBoundsInternal(*_object);
}

void Collider::OnShapeChanged() {
    if (!_physics) return;
    BuildShapeInternal(_scale); // in place: the pointer Bullet holds stays valid
    if (_object) {
        _syncedVersion = 0; // the centre may have moved
        SyncTransformInternal();
    } else if (_attachedRigidbody) {
        _attachedRigidbody->RebuildShapeInternal();
    }
}

void Collider::OnShapeReplaced() {
    // leave the simulation before the old shape goes, and come back with the new one
    Reattach();
}

void Collider::OnGameObjectLayerChanged(GameObject &object) {
    if (!_physics || !_object || !_object->getBroadphaseHandle()) return;
    _physics->RemoveObjectInternal(*_object);
    InsertVolume(object.Layer());
}

void Collider::InsertVolume(int layer) {
    if (_isTrigger)
        _physics->InsertTriggerInternal(*_object, *_triggerProxy, layer);
    else
        _physics->InsertObjectInternal(*_object, layer);
}

} // namespace Engine
