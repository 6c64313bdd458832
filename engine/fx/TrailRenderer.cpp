/*
 * Ages a trail's points once per frame, drops the expired ones by packing the rest at the front of
 * a fixed buffer, oldest first, and then lays a new point if the object has moved far enough.
 */
#include "engine/fx/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/RenderRegistry.h"

#include <glm/geometric.hpp>

namespace Engine {

void TrailRenderer::OnEnable() { RenderRegistry::AddInternal(this); }
void TrailRenderer::OnDisable() { RenderRegistry::RemoveInternal(this); }

int TrailRenderer::Layer() const { return GetGameObject()->Layer(); }

void TrailRenderer::LateUpdate() {
    const float dt = Time::DeltaTime();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _count; ++i) {
        Point p = _points[i];
        p.age += dt;
        if (p.age < _time) _points[kept++] = p;
    }
    _count = kept;
    if (!_emitting) return;
    const glm::vec3 here = GetTransform()->Position();
    if (_count > 0 && glm::distance(_points[_count - 1].position, here) < _minVertexDistance) return;
    if (_count == _points.size()) {
        // Shifting down by one overwrites the oldest point and keeps the age order.
        for (std::size_t i = 1; i < _count; ++i) _points[i - 1] = _points[i];
        --_count;
    }
    _points[_count++] = {here, 0.0f};
}

} // namespace Engine
