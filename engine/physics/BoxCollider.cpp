#include "engine/physics/BoxCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/BulletBridge.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Engine {

namespace {
constexpr float kMinimumHalfExtent = 1e-4f;
constexpr float kDefaultMargin = 0.04f; // Bullet's, kept inside the box
} // namespace

BoxCollider::BoxCollider() = default;

BoxCollider::~BoxCollider() = default;

void BoxCollider::SetCenter(glm::vec3 center) {
    _center = center;
    OnShapeChanged();
}

void BoxCollider::SetSize(glm::vec3 size) {
    if (size.x < 0.0f || size.y < 0.0f || size.z < 0.0f) {
        Log::Error("BoxCollider on '{}': negative size ({}, {}, {}); using its absolute value",
                   GetGameObject() ? GetGameObject()->Name() : "?", size.x, size.y, size.z);
        size = glm::abs(size);
    }
    _size = size;
    OnShapeChanged();
}

float BoxCollider::VolumeInternal() const {
    const glm::vec3 s = _size * _builtScale;
    return s.x * s.y * s.z;
}

btCollisionShape *BoxCollider::BuildShapeInternal(glm::vec3 scale) {
    _builtScale = scale;
    const glm::vec3 half = glm::max(0.5f * _size * scale, glm::vec3(kMinimumHalfExtent));
    if (!_box) {
        _box = std::make_unique<btBoxShape>(BulletBridge::ToBullet(half));
        return _box.get();
    }
    // resized in place so the collision object and its pair algorithms stay
    // valid; the margin shrinks for thin boxes as Bullet's constructor does
    const float margin = std::min(kDefaultMargin, 0.1f * std::min({half.x, half.y, half.z}));
    _box->setMargin(margin);
    _box->setImplicitShapeDimensions(BulletBridge::ToBullet(half - glm::vec3(margin)));
    return _box.get();
}

} // namespace Engine
