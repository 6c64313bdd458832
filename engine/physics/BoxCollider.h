#pragma once

#include "engine/physics/Collider.h"

#include <glm/vec3.hpp>

#include <memory>

class btBoxShape;

namespace Engine {

// A box volume, axis-aligned in its object's local space.
class BoxCollider : public Collider {
public:
    BoxCollider();
    ~BoxCollider() override;

    glm::vec3 Center() const { return _center; } // local space
    void SetCenter(glm::vec3 center);
    glm::vec3 Size() const { return _size; } // local space, full edge lengths, scaled by the lossy scale
    void SetSize(glm::vec3 size);

    float VolumeInternal() const override;

protected:
    btCollisionShape *BuildShapeInternal(glm::vec3 scale) override;
    glm::vec3 LocalCenter() const override { return _center; }

private:
    glm::vec3 _center{0.0f};
    glm::vec3 _size{1.0f};
    glm::vec3 _builtScale{1.0f};
    std::unique_ptr<btBoxShape> _box;
};

} // namespace Engine
