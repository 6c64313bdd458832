/*
 * Keeps one Bullet sphere sized from the local radius and the scale of the latest build. The
 * setters store a value and report through OnShapeChanged; ScaledRadius and VolumeInternal answer
 * for the scale last built with.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/BulletBridge.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Engine {

namespace {
constexpr float kMinimumRadius = 1e-4f;
constexpr float kPi = 3.14159265f;
} // namespace

SphereCollider::SphereCollider() = default;

// Defined here, where btSphereShape is complete, as the unique_ptr needs to delete it.
SphereCollider::~SphereCollider() = default;

void SphereCollider::SetCenter(glm::vec3 center) {
    _center = center;
    OnShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    if (radius < 0.0f) {
        Log::Error("SphereCollider on '{}': negative radius {}; using {}",
                   GetGameObject() ? GetGameObject()->Name() : "?", radius, -radius);
        radius = -radius;
    }
    _radius = radius;
    OnShapeChanged();
}

float SphereCollider::ScaledRadius() const {
    const float scale = std::max({_builtScale.x, _builtScale.y, _builtScale.z});
    // Radius 0.5 at scale (1, 3, 2) gives 1.5; a zero radius ends at the minimum.
    return std::max(_radius * scale, kMinimumRadius);
}

float SphereCollider::VolumeInternal() const {
    const float r = ScaledRadius();
    return 4.0f / 3.0f * kPi * r * r * r;
}

btCollisionShape *SphereCollider::BuildShapeInternal(glm::vec3 scale) {
    // Stored first, because ScaledRadius reads it below.
    _builtScale = scale;
    if (!_sphere)
        _sphere = std::make_unique<btSphereShape>(ScaledRadius());
    else
        _sphere->setUnscaledRadius(ScaledRadius()); // in place: pair algorithms stay valid
    return _sphere.get();
}

} // namespace Engine
