#pragma once

// Glue between the engine's types and Bullet's, for the physics sources only
// (Bullet's headers stay out of the public ones): conversions, and what a
// collision object's user fields hold.

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine::BulletBridge {

// A collision object's user index names its kind; its user pointer is the
// Rigidbody (Body) or the Collider (StaticVolume, TriggerVolume).
enum Kind : int { Unknown = 0, Body = 1, StaticVolume = 2, TriggerVolume = 3 };

// A friction of 0.6 for both sides, averaged, expressed under Bullet's product rule.
constexpr float kFriction = 0.7745967f;

inline btVector3 ToBullet(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3 &v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion &q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBullet(glm::vec3 position, glm::quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// The shapes the engine tests in closed form (overlaps, rays).
inline bool IsSphereOrBox(const btCollisionShape &shape) {
    const int type = shape.getShapeType();
    return type == SPHERE_SHAPE_PROXYTYPE || type == BOX_SHAPE_PROXYTYPE;
}

inline Kind KindOf(const btCollisionObject &object) { return static_cast<Kind>(object.getUserIndex()); }

inline Rigidbody *BodyOf(const btCollisionObject &object) {
    return KindOf(object) == Body ? static_cast<Rigidbody *>(object.getUserPointer()) : nullptr;
}

// The collider a contact or ray names: a body's compound child by index,
// otherwise the volume's own collider.
inline Collider *ColliderOf(const btCollisionObject &object, int childIndex) {
    switch (KindOf(object)) {
    case Body:
        return static_cast<Rigidbody *>(object.getUserPointer())->ColliderAtInternal(childIndex);
    case StaticVolume:
    case TriggerVolume:
        return static_cast<Collider *>(object.getUserPointer());
    default:
        return nullptr;
    }
}

} // namespace Engine::BulletBridge
