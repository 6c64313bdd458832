/*
 * Stores only local position, rotation and scale, and works out world placement on demand by
 * walking up the parent chain. World setters convert their value into the parent's space and
 * finish in the local setters, which stamp the node with a fresh version number. Nothing is
 * cached, so a world read costs as much as the chain is deep, and a child's world placement holds
 * only until an ancestor moves.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {

float WrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // A tiny negative such as -0.000001 rounds to exactly 360 after the addition, so it is brought
    // back to 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

// An axis with zero scale answers 0 instead of infinity or NaN; the original coordinate on it
// cannot be recovered.
glm::vec3 SafeDivide(glm::vec3 v, glm::vec3 s) {
    return {s.x != 0.0f ? v.x / s.x : 0.0f, s.y != 0.0f ? v.y / s.y : 0.0f, s.z != 0.0f ? v.z / s.z : 0.0f};
}

} // namespace

glm::quat Transform::EulerToQuat(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(glm::quat q) {
    // Inverse of qy * qx * qz, read off the rotation matrix.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Rounding can push the matrix entry just past 1, where asin gives NaN, hence the clamp.
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // gimbal lock: fold the roll into the yaw
        y = std::atan2(-m[0][2], m[0][0]);
        // At a pitch of 90 yaw and roll turn about the same axis, so (90, 30, 10) comes back as
        // (90, 20, 0), the same rotation.
        z = 0.0f;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

void Transform::SetLocalPosition(glm::vec3 position) {
    _localPosition = position;
    Touch();
}

void Transform::SetLocalRotation(glm::quat rotation) {
    // Normalizing here keeps rounding from building up when Rotate multiplies onto the stored
    // rotation again and again.
    _localRotation = glm::normalize(rotation);
    Touch();
}

void Transform::SetLocalScale(glm::vec3 scale) {
    _localScale = scale;
    Touch();
}

glm::vec3 Transform::LocalEulerAngles() const { return QuatToEuler(_localRotation); }

void Transform::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::Position() const {
    if (!_parent) return _localPosition;
    return _parent->TransformPoint(_localPosition);
}

void Transform::SetPosition(glm::vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
    if (!_parent) return _localRotation;
    return _parent->Rotation() * _localRotation;
}

void Transform::SetRotation(glm::quat rotation) {
    // Solves parent * local = world for the local rotation, so the parent's inverse must stand on
    // the left.
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::EulerAngles() const { return QuatToEuler(Rotation()); }

void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(EulerToQuat(degrees)); }

// Multiplies axis by axis and ignores rotation, so it is inexact for turned children of unevenly
// scaled parents. Under scale (2, 1, 1), a child yawed 90 degrees still reports x as 2, though its
// x axis lies along the parent's unscaled z.
glm::vec3 Transform::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

void Transform::SetForward(glm::vec3 forward) {
    if (glm::length(forward) < 1e-6f) return;
    // Takes the shortest turn from +z and replaces the old rotation, so roll is not controlled;
    // LookAt takes an up vector for that.
    SetRotation(glm::rotation(glm::vec3(0, 0, 1), glm::normalize(forward)));
}

void Transform::SetUp(glm::vec3 up) {
    if (glm::length(up) < 1e-6f) return;
    SetRotation(glm::rotation(glm::vec3(0, 1, 0), glm::normalize(up)));
}

void Transform::SetRight(glm::vec3 right) {
    if (glm::length(right) < 1e-6f) return;
    SetRotation(glm::rotation(glm::vec3(1, 0, 0), glm::normalize(right)));
}

void Transform::Rotate(glm::vec3 eulerDegrees, Space space) {
    const glm::quat delta = EulerToQuat(eulerDegrees);
    // Multiplying on the right turns about the node's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(_localRotation * delta);
    else
        SetRotation(delta * Rotation());
}

void Transform::Rotate(glm::vec3 axis, float degrees, Space space) {
    if (glm::length(axis) < 1e-6f) return;
    const glm::quat delta = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (space == Space::Self)
        SetLocalRotation(_localRotation * delta);
    else
        SetRotation(delta * Rotation());
}

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp) {
    glm::vec3 forward = target - Position();
    if (glm::length(forward) < 1e-6f) return;
    forward = glm::normalize(forward);
    glm::vec3 right = glm::cross(worldUp, forward);
    // Looking along worldUp leaves no sideways direction, so +z stands in: looking straight up
    // with the default up gives right = -x and up = +z. If forward lies along z as well, the next
    // line falls back to +x.
    if (glm::length(right) < 1e-6f) right = glm::cross(glm::vec3(0, 0, 1), forward);
    if (glm::length(right) < 1e-6f) right = glm::vec3(1, 0, 0);
    right = glm::normalize(right);
    const glm::vec3 up = glm::cross(forward, right);
    glm::mat3 basis(right, up, forward);
    SetRotation(glm::quat_cast(basis));
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    // Scale, then rotation, then translation: with scale 2, no rotation and position (10, 0, 0),
    // the point (1, 0, 0) becomes (12, 0, 0). InverseTransformPoint undoes these steps in reverse,
    // starting from the topmost ancestor.
    glm::vec3 p = _localRotation * (_localScale * local) + _localPosition;
    return _parent ? _parent->TransformPoint(p) : p;
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    const glm::vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return SafeDivide(glm::inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

// Only rotation is applied, so the vector's length is kept whatever the scales are.
glm::vec3 Transform::TransformDirection(glm::vec3 local) const { return Rotation() * local; }

glm::vec3 Transform::InverseTransformDirection(glm::vec3 world) const { return glm::inverse(Rotation()) * world; }

Transform *Transform::Find(const char *childName) const {
    for (Transform *child : _children)
        if (child->_gameObject->Name() == childName) return child;
    return nullptr;
}

// A node counts as a child of itself, which lets SetParent refuse a node as its own parent; a null
// ancestor answers false.
bool Transform::IsChildOf(const Transform *ancestor) const {
    for (const Transform *t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

std::uint64_t Transform::Version() const {
    // every touch takes a fresh global number, so the newest one in the
    // chain changes whenever anything in the chain moves
    std::uint64_t v = _version;
    for (const Transform *t = _parent; t; t = t->_parent) v = std::max(v, t->_version);
    return v;
}

void Transform::DetachFromParentInternal() {
    if (!_parent) return;
    auto &siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
}

void Transform::SetParent(Transform *parent, bool worldPositionStays) {
    // A null parent goes on even when the node is already a root, since it may have to move to the
    // active scene.
    if (parent == _parent && parent != nullptr) return;
    if (parent && parent->IsChildOf(this)) return; // would make a cycle
    // The world placement must be read before reparenting, because these calls go through _parent.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();
    _gameObject->GetWorld().ReparentInternal(*_gameObject, parent);
    if (worldPositionStays) {
        if (_parent) {
            _localPosition = _parent->InverseTransformPoint(worldPosition);
            _localRotation = glm::normalize(glm::inverse(_parent->Rotation()) * worldRotation);
            _localScale = SafeDivide(worldScale, _parent->LossyScale());
        } else {
            _localPosition = worldPosition;
            _localRotation = worldRotation;
            _localScale = worldScale;
        }
    }
    // Needed even when the local values are kept: the fresh number exceeds those in the new chain,
    // so Version rises although the new ancestors may carry older numbers.
    Touch();
}

} // namespace Engine
