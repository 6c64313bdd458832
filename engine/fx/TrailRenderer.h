#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <vector>

namespace Engine {

// Leaves a trail of points behind its object while emitting; points older
// than the lifetime fade out. The buffer has a fixed capacity.
class TrailRenderer : public Behaviour {
public:
    explicit TrailRenderer(std::size_t maxPoints = 64) : _points(maxPoints ? maxPoints : 1) {}

    void LateUpdate() override;

    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    void Clear() { _count = 0; }
    std::size_t PointCount() const { return _count; }
    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds > 0.0f ? seconds : _time; }

private:
    struct Point {
        glm::vec3 position;
        float age;
    };
    std::vector<Point> _points;
    std::size_t _count = 0;
    bool _emitting = false;
    float _time = 0.5f; // seconds a point lives
    float _minVertexDistance = 0.1f;
};

} // namespace Engine
