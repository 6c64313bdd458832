#include "engine/physics/Rigidbody.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

using namespace BulletBridge;

namespace {
// Used for distances and for how far a quaternion's |w| or dot product falls short of 1. That
// shortfall is about angle squared / 8, so 1e-6 lets through roughly 0.003 radians.
constexpr float kPlacementTolerance = 1e-6f;
constexpr float kBarePointInertia = 0.1f; // per kilogram: a ball of radius 0.5, for bodies without colliders
} // namespace

Rigidbody::Rigidbody() {
    // made up front so velocities and mass can be set before the body joins a simulation
    _shape = std::make_unique<btCompoundShape>(false); // few children: no bounds tree
    btRigidBody::btRigidBodyConstructionInfo info(_mass, nullptr, _shape.get(),
                                                  btVector3(1.0f, 1.0f, 1.0f) * (kBarePointInertia * _mass));
    info.m_friction = kFriction;
    info.m_linearDamping = 0.0f; // drag is applied as v / (1 + drag dt) in ApplyDrag
    info.m_angularDamping = 0.0f;
    _body = std::make_unique<btRigidBody>(info);
    _body->setUserIndex(Body);
    _body->setUserPointer(this);
    _body->forceActivationState(DISABLE_DEACTIVATION);
}

Rigidbody::~Rigidbody() = default;

// ---------------------------------------------------------------- properties

void Rigidbody::SetMass(float mass) {
    // Written as a negation so that NaN is refused too. A mass of zero would make the body static
    // to Bullet.
    if (!(mass > 0.0f)) {
        Log::Error("Rigidbody on '{}': mass {} is not positive; kept {}", GetGameObject()->Name(), mass, _mass);
        return;
    }
    _mass = mass;
    UpdateMassProperties();
}

// A negative drag would speed the body up, and ApplyDrag would divide by zero at -1 / dt.
void Rigidbody::SetDrag(float drag) { _drag = std::max(drag, 0.0f); }

void Rigidbody::SetAngularDrag(float drag) { _angularDrag = std::max(drag, 0.0f); }

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    ApplyGravitySetting();
}

void Rigidbody::ApplyGravitySetting() {
    const int flags = _body->getFlags();
    if (_useGravity) {
        _body->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        // Before the body joins a simulation this is only a default; AttachToPhysicsInternal calls
        // again once the world's gravity is known.
        _body->setGravity(ToBullet(_physics ? _physics->Gravity() : glm::vec3(0.0f, -9.81f, 0.0f)));
    } else {
        // Without the flag Bullet would overwrite the zero gravity when the body is added or the
        // world's gravity changes.
        _body->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        _body->setGravity(btVector3(0.0f, 0.0f, 0.0f));
    }
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (_isKinematic == isKinematic) return;
    // Bullet reads the body's kind when it is added: take it out and back
    const bool wasIn = _inWorld;
    if (wasIn) {
        _physics->RemoveObjectInternal(*_body);
        _inWorld = false;
    }
    _isKinematic = isKinematic;
    // This also switches Bullet's kinematic flag and the mass, so it has to come before the
    // insertion below. As _inWorld is false here, the rebuild does not place the body itself.
    RebuildShapeInternal(); // meshes count only for kinematic bodies
    if (wasIn) {
        PlaceBody(GetTransform()->Position(), GetTransform()->Rotation(), true);
        _physics->InsertObjectInternal(*_body, GetGameObject()->Layer());
        _inWorld = true;
        ApplyGravitySetting();
    }
}

glm::vec3 Rigidbody::Velocity() const { return ToGlm(_body->getLinearVelocity()); }

void Rigidbody::SetVelocity(glm::vec3 velocity) { _body->setLinearVelocity(ToBullet(velocity)); }

glm::vec3 Rigidbody::AngularVelocity() const { return ToGlm(_body->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(glm::vec3 velocity) {
    // Bullet applies its angular factor to torques but not to a velocity set directly, so frozen
    // axes are zeroed here.
    _body->setAngularVelocity(ToBullet(velocity * _angularFactor));
}

void Rigidbody::SetFreezeRotation(bool x, bool y, bool z) {
    _angularFactor = glm::vec3(x ? 0.0f : 1.0f, y ? 0.0f : 1.0f, z ? 0.0f : 1.0f);
    _body->setAngularFactor(ToBullet(_angularFactor));
    // The factor only holds back later changes; spin already present about a newly frozen axis has
    // to be removed by hand.
    _body->setAngularVelocity(_body->getAngularVelocity() * ToBullet(_angularFactor));
}

void Rigidbody::SetCenterOfMass(glm::vec3 center) {
    // With this set, rebuilds keep the given centre, in the object's local space, instead of
    // averaging the colliders.
    _customCenterOfMass = true;
    _centerOfMass = center;
    RebuildShapeInternal();
}

void Rigidbody::ResetCenterOfMass() {
    _customCenterOfMass = false;
    RebuildShapeInternal();
}

glm::vec3 Rigidbody::WorldCenterOfMass() const {
    if (_inWorld) return ToGlm(_body->getWorldTransform().getOrigin());
    return GetTransform()->Position() + GetTransform()->Rotation() * _centerOfMass;
}

glm::vec3 Rigidbody::Position() const {
    if (!_inWorld) return GetTransform()->Position();
    const btTransform &pose = _body->getWorldTransform();
    // Undoes the shift of PlaceBody: unrotated, with the centre of mass at (0, 0.5, 0) and the
    // pose at (2, 3, 0), the object is at (2, 2.5, 0).
    return ToGlm(pose.getOrigin()) - ToGlm(pose.getRotation()) * _centerOfMass;
}

glm::quat Rigidbody::Rotation() const {
    if (!_inWorld) return GetTransform()->Rotation();
    return ToGlm(_body->getWorldTransform().getRotation());
}

void Rigidbody::MovePosition(glm::vec3 position) {
    // Only noted here; the next BeforeStepInternal carries it out, and until then a later call
    // replaces it.
    _movePosition = position;
    _hasMovePosition = true;
}

void Rigidbody::MoveRotation(glm::quat rotation) {
    _moveRotation = glm::normalize(rotation);
    _hasMoveRotation = true;
}

// ---------------------------------------------------------------- forces

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    if (!_inWorld || _isKinematic) return;
    const btVector3 f = ToBullet(force);
    switch (mode) {
    case ForceMode::Force:
        _body->applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        // Bullet divides forces by the mass, so it is multiplied in first: an acceleration of 5 on
        // mass 2 goes in as a force of 10.
        _body->applyCentralForce(f * _mass);
        break;
    case ForceMode::Impulse:
        // Changes the velocity at once, by impulse / mass, whereas the forces above add up until
        // the step.
        _body->applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        _body->setLinearVelocity(_body->getLinearVelocity() + f);
        break;
    }
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
    if (!_inWorld || _isKinematic) return;
    const btVector3 t = ToBullet(torque);
    // Needed only where the velocity is set directly; applyTorque and applyTorqueImpulse apply the
    // factor themselves.
    const btVector3 factor = ToBullet(_angularFactor);
    switch (mode) {
    case ForceMode::Force:
        _body->applyTorque(t);
        break;
    case ForceMode::Impulse:
        _body->applyTorqueImpulse(t);
        break;
    case ForceMode::Acceleration:
        // the inertia does not count: the step's change of spin, given now
        _body->setAngularVelocity(_body->getAngularVelocity() + t * factor * GetWorld().FixedDeltaTime());
        break;
    case ForceMode::VelocityChange:
        _body->setAngularVelocity(_body->getAngularVelocity() + t * factor);
        break;
    }
}

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode) {
    if (!_inWorld || _isKinematic) return;
    AddForce(force, mode);
    // The lever arm starts at the centre of mass: a force (0, 10, 0) applied 2 units along +x
    // gives a torque of (0, 0, 20). In the modes that ignore mass, this product is taken directly
    // as a change of spin.
    AddTorque(glm::cross(position - WorldCenterOfMass(), force), mode);
}

// ---------------------------------------------------------------- lifecycle

void Rigidbody::OnEnable() {
    // With no simulation yet the body stays out; a PhysicsWorld constructed later adopts it.
    if (PhysicsWorld *physics = PhysicsWorld::Of(GetWorld())) AttachToPhysicsInternal(*physics);
}

void Rigidbody::OnDisable() { DetachFromPhysicsInternal(); }

void Rigidbody::OnDestroy() {
    DetachFromPhysicsInternal();
    // colliders still holding on (moved out of the hierarchy) must not outlive us attached
    _scratch = _colliders;
    // Runs over the copy because DetachColliderInternal erases from _colliders, which would upset
    // a loop over that list.
    for (Collider *collider : _scratch) collider->DetachFromPhysicsInternal();
    _colliders.clear();
}

void Rigidbody::AttachToPhysicsInternal(PhysicsWorld &physics) {
    if (_physics) return;
    // The order matters: colliders are claimed before the shape is built, the shape gives the
    // centre of mass that PlaceBody needs, and insertion comes after both so that Bullet reads the
    // final kind and placement.
    _physics = &physics;
    ClaimColliders();
    RebuildShapeInternal();
    const Transform &transform = *GetTransform();
    PlaceBody(transform.Position(), transform.Rotation(), true);
    _body->clearForces();
    // Keeps the first step from taking the current transform for a move made from code.
    _syncedVersion = transform.Version();
    ApplyGravitySetting();
    physics.InsertObjectInternal(*_body, GetGameObject()->Layer());
    _inWorld = true;
    physics.AddBodyInternal(*this);
    GetGameObject()->AddObserverInternal(this);
}

void Rigidbody::DetachFromPhysicsInternal() {
    if (!_physics) return;
    PhysicsWorld &physics = *_physics;
    for (Collider *collider : _colliders) physics.ForgetContactsInternal(*collider);
    if (_inWorld) physics.RemoveObjectInternal(*_body);
    _inWorld = false;
    physics.RemoveBodyInternal(*this);
    GetGameObject()->RemoveObserverInternal(this);
    // A body enabled again starts at rest with no pending move. _colliders is kept, so its shape
    // can be rebuilt then.
    _body->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    _body->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    _body->clearForces();
    _velocityBeforeStep = glm::vec3(0.0f);
    _hasMovePosition = false;
    _hasMoveRotation = false;
    _physics = nullptr;
}

void Rigidbody::ClaimColliders() {
    // colliders below that came before this body are static volumes (or
    // belong to a body further up): they join this one
    _scratch.clear();
    GetGameObject()->GetComponentsInChildren<Collider>(_scratch);
    for (Collider *collider : _scratch) {
        if (!collider->InSimulationInternal() || collider->AttachedRigidbody() == this) continue;
        // A collider whose own search upwards finds another body is left to that body.
        if (collider->GetGameObject()->GetComponentInParent<Rigidbody>() != this) continue;
        collider->SetAttachedRigidbodyInternal(this);
    }
}

void Rigidbody::OnGameObjectLayerChanged(GameObject &object) {
    if (!_inWorld) return;
    // Bullet takes the collision group and mask when an object is added, so a new layer needs a
    // new insertion.
    _physics->RemoveObjectInternal(*_body);
    _physics->InsertObjectInternal(*_body, object.Layer());
}

// ---------------------------------------------------------------- shape

std::uint32_t Rigidbody::ColliderLayerMaskInternal() const {
    // Layers 0 and 3 give 1 | 8 = 9.
    std::uint32_t mask = 0;
    for (const Collider *collider : _children) mask |= 1u << collider->GetGameObject()->Layer();
    return mask;
}

Collider *Rigidbody::ColliderAtInternal(int childIndex) const {
    if (_children.empty()) return nullptr;
    // A body using its lone collider's shape directly is hit without a child index (-1), which
    // also lands on the first collider.
    if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= _children.size()) return _children.front();
    return _children[static_cast<std::size_t>(childIndex)];
}

void Rigidbody::AttachColliderInternal(Collider &collider) {
    // A collider listed twice would count twice in the centre of mass and the inertia.
    if (std::find(_colliders.begin(), _colliders.end(), &collider) != _colliders.end()) return;
    _colliders.push_back(&collider);
    RebuildShapeInternal();
}

void Rigidbody::DetachColliderInternal(Collider &collider) {
    auto it = std::find(_colliders.begin(), _colliders.end(), &collider);
    if (it == _colliders.end()) return;
    _colliders.erase(it);
    RebuildShapeInternal();
}

void Rigidbody::RebuildShapeInternal() {
    while (_shape->getNumChildShapes() > 0) _shape->removeChildShapeByIndex(_shape->getNumChildShapes() - 1);
    // _children, _placements and the compound's children share one index, which ColliderAtInternal
    // relies on, so they are emptied and refilled together.
    _children.clear();
    _placements.clear();
    _hasChildObjects = false;

    const Transform &transform = *GetTransform();
    const glm::vec3 origin = transform.Position();
    const glm::quat inverse = glm::inverse(transform.Rotation());
    for (Collider *collider : _colliders) {
        // A mesh skipped here stays in _colliders, so it joins the shape if the body turns
        // kinematic later.
        if (!collider->IsConvexInternal() && !_isKinematic) {
            Log::Error("MeshCollider on '{}' belongs to a moving body and is ignored; make the body "
                       "kinematic or use box and sphere colliders",
                       collider->GetGameObject()->Name());
            continue;
        }
        _children.push_back(collider);
        _placements.push_back({inverse * (collider->WorldCenterInternal() - origin),
                               glm::normalize(inverse * collider->WorldRotationInternal())});
        // Lets BeforeStepInternal skip the search for moved colliders when all of them sit on the
        // body's own object.
        if (collider->GetGameObject() != GetGameObject()) _hasChildObjects = true;
    }

    if (!_customCenterOfMass) {
        glm::vec3 weighted(0.0f);
        float total = 0.0f;
        for (std::size_t i = 0; i < _children.size(); ++i) {
            const float volume = _children[i]->VolumeInternal();
            weighted += _placements[i].position * volume;
            total += volume;
        }
        // The average of the placements weighted by volume: volume 1 at x = 0 and volume 3 at x =
        // 4 give x = 3. Without any volume the object's origin is used.
        _centerOfMass = total > 0.0f ? weighted / total : glm::vec3(0.0f);
    }
    // Child placements are taken from the centre of mass, which is the compound's origin.
    for (std::size_t i = 0; i < _children.size(); ++i)
        _shape->addChildShape(ToBullet(_placements[i].position - _centerOfMass, _placements[i].rotation),
                              _children[i]->ShapeInternal());
    _shape->recalculateLocalAabb();
    UseShape(SingleShape() ? _children.front()->ShapeInternal() : _shape.get());
    UpdateMassProperties();

    // The centre of mass may have moved, so the pose is computed anew to keep the object where its
    // transform is; the bounds follow the new shape.
    if (_inWorld && _body->getBroadphaseHandle()) {
        PlaceBody(transform.Position(), transform.Rotation(), false);
        _physics->BulletWorldInternal().updateSingleAabb(_body.get());
    }
}

bool Rigidbody::SingleShape() const {
    // a lone collider centred on the body needs no compound: cheaper pairs,
    // and Bullet's compound algorithms allocate whenever a query makes one
    if (_children.size() != 1) return false;
    const ChildPlacement &only = _placements.front();
    // The averaged centre falls on a lone collider with volume, so usually only a custom centre or
    // a turned collider fails this. |w| is used because q and -q are the same rotation.
    return glm::length(only.position - _centerOfMass) < kPlacementTolerance &&
           std::abs(only.rotation.w) > 1.0f - kPlacementTolerance;
}

void Rigidbody::UseShape(btCollisionShape *shape) {
    if (_body->getCollisionShape() == shape) return;
    _body->setCollisionShape(shape);
    // pairs made for the old shape keep algorithms for its type
    if (btBroadphaseProxy *proxy = _body->getBroadphaseHandle()) {
        btDiscreteDynamicsWorld &world = _physics->BulletWorldInternal();
        world.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(proxy, world.getDispatcher());
    }
}

void Rigidbody::UpdateMassProperties() {
    int flags = _body->getCollisionFlags();
    if (_isKinematic) {
        _body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Zero mass is infinite to Bullet: forces and contacts do not move the body.
        _body->setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        _body->updateInertiaTensor();
        return;
    }
    _body->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);

    // the mass is spread over the colliders by volume; each adds its own
    // inertia and its offset from the centre of mass
    float total = 0.0f;
    for (Collider *collider : _children) total += collider->VolumeInternal();
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    for (std::size_t i = 0; i < _children.size(); ++i) {
        // Mass 10 over volumes 1 and 3 is shared as 2.5 and 7.5; without any volume the shares are
        // equal.
        const float share = total > 0.0f ? _children[i]->VolumeInternal() / total : 1.0f / _children.size();
        const float mass = _mass * share;
        btVector3 own(0.0f, 0.0f, 0.0f);
        _children[i]->ShapeInternal()->calculateLocalInertia(mass, own);
        const glm::vec3 d = _placements[i].position - _centerOfMass;
        // Parallel axis rule: 2 kg at 3 units along x adds nothing about x and 2 * 9 = 18 about y
        // and z.
        inertia += own + mass * btVector3(d.y * d.y + d.z * d.z, d.x * d.x + d.z * d.z, d.x * d.x + d.y * d.y);
    }
    if (_children.empty()) inertia = btVector3(1.0f, 1.0f, 1.0f) * (kBarePointInertia * _mass);
    // A mass above zero also clears the static flag that Bullet set with the zero mass of a
    // kinematic body.
    _body->setMassProps(_mass, inertia);
    _body->updateInertiaTensor();
}

void Rigidbody::UpdateChildPlacements() {
    // colliders on child objects may have been moved relative to the body:
    // rebuild (centre of mass and all) when one has
    const Transform &transform = *GetTransform();
    const glm::vec3 origin = transform.Position();
    const glm::quat inverse = glm::inverse(transform.Rotation());
    for (std::size_t i = 0; i < _children.size(); ++i) {
        const Collider &collider = *_children[i];
        if (collider.GetGameObject() == GetGameObject()) continue;
        // Compared with the last rebuild, not the last step, so slow drift adds up until it passes
        // the tolerance.
        const ChildPlacement &was = _placements[i];
        const glm::vec3 position = inverse * (collider.WorldCenterInternal() - origin);
        const glm::quat rotation = glm::normalize(inverse * collider.WorldRotationInternal());
        if (glm::length(position - was.position) > kPlacementTolerance ||
            std::abs(glm::dot(rotation, was.rotation)) < 1.0f - kPlacementTolerance) {
            // The rebuild renews every placement and refills the lists this loop walks, so the
            // loop must end here.
            RebuildShapeInternal();
            return;
        }
    }
}

// ---------------------------------------------------------------- step

void Rigidbody::PlaceBody(glm::vec3 position, glm::quat rotation, bool resetMotion) {
    const btTransform pose = ToBullet(position + rotation * _centerOfMass, rotation);
    // a kinematic body keeps its previous placement as the start of this
    // motion, so Bullet gives it the velocity of the move
    _body->setCenterOfMassTransform(pose);
    // Makes start and end of the motion the same. Otherwise a kinematic body put 10 units away
    // would, at a step of 0.02, seem to move at 500 units per second and push what it touches.
    if (resetMotion) _body->setInterpolationWorldTransform(pose);
}

void Rigidbody::BeforeStepInternal(float deltaTime) {
    if (!_inWorld) return;
    // Comes first because a rebuild can change _centerOfMass, which Position and PlaceBody use
    // below.
    if (_hasChildObjects) UpdateChildPlacements();
    const Transform &transform = *GetTransform();
    const bool moved = transform.Version() != _syncedVersion;
    if (moved || _hasMovePosition || _hasMoveRotation) {
        // An explicit move wins over a changed transform, and position and rotation are decided
        // separately: MovePosition alone keeps the present rotation.
        glm::vec3 position = moved ? transform.Position() : Position();
        glm::quat rotation = moved ? transform.Rotation() : Rotation();
        if (_hasMovePosition) position = _movePosition;
        if (_hasMoveRotation) rotation = _moveRotation;
        PlaceBody(position, rotation, false);
        _syncedVersion = transform.Version();
    }
    if (!_isKinematic) ApplyDrag(deltaTime);
    _velocityBeforeStep = ToGlm(_body->getLinearVelocity());
}

void Rigidbody::ApplyDrag(float deltaTime) {
    // v_end = v_free / (1 + drag * dt), where v_free is what forces and
    // gravity alone would give; the solver adds those to whatever velocity
    // the body has, so the damping is taken off up front
    if (_drag > 0.0f) {
        const btVector3 v = _body->getLinearVelocity();
        const btVector3 free = v + (_body->getTotalForce() * _body->getInvMass() + _body->getGravity()) * deltaTime;
        // From rest with gravity -10, drag 1 and dt 0.1: free = -1 and k = 0.1 / 1.1, so the
        // velocity becomes +0.091; the solver then adds -1, leaving -0.909 = -1 / 1.1.
        const float k = _drag * deltaTime / (1.0f + _drag * deltaTime);
        _body->setLinearVelocity(v - free * k);
    }
    if (_angularDrag > 0.0f) {
        // Same scheme for spin. Gravity acts at the centre of mass and gives no torque, so it has
        // no term here.
        const btVector3 w = _body->getAngularVelocity();
        const btVector3 free =
            w + (_body->getInvInertiaTensorWorld() * _body->getTotalTorque()) * ToBullet(_angularFactor) * deltaTime;
        const float k = _angularDrag * deltaTime / (1.0f + _angularDrag * deltaTime);
        _body->setAngularVelocity(w - free * k);
    }
}

void Rigidbody::AfterStepInternal() {
    if (!_inWorld) return;
    // Read before the flags are cleared: a kinematic body moved by request has to write its new
    // place back, or its transform would stay behind.
    const bool moveRequested = _hasMovePosition || _hasMoveRotation;
    _hasMovePosition = false;
    _hasMoveRotation = false;
    if (_isKinematic && !moveRequested) return; // it follows its transform, not the other way
    Transform &transform = *GetTransform();
    const btTransform &pose = _body->getWorldTransform();
    const glm::quat rotation = ToGlm(pose.getRotation());
    transform.SetPositionAndRotation(ToGlm(pose.getOrigin()) - rotation * _centerOfMass, rotation);
    // Marks the write above as the step's own, so the next BeforeStepInternal does not take it for
    // a move from code.
    _syncedVersion = transform.Version();
}

} // namespace Engine
