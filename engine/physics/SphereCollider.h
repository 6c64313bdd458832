#pragma once

#include "engine/physics/Collider.h"

#include <glm/vec3.hpp>

#include <memory>

class btSphereShape;

namespace Engine {

// A sphere volume; its radius scales with the largest axis of the lossy scale.
class SphereCollider : public Collider {
public:
    SphereCollider();
    ~SphereCollider() override;

    glm::vec3 Center() const { return _center; } // local space
    void SetCenter(glm::vec3 center);
    float Radius() const { return _radius; } // local space, before scaling
    void SetRadius(float radius);
    float ScaledRadius() const; // world space: the radius times the largest scale of its object

    float VolumeInternal() const override;

protected:
    btCollisionShape *BuildShapeInternal(glm::vec3 scale) override;
    glm::vec3 LocalCenter() const override { return _center; }

private:
    glm::vec3 _center{0.0f};
    float _radius = 0.5f;
    glm::vec3 _builtScale{1.0f};
    std::unique_ptr<btSphereShape> _sphere;
};

} // namespace Engine
