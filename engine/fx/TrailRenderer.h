#pragma once

#include "engine/core/Behaviour.h"
#include "engine/fx/ParticleRenderer.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <vector>

namespace Engine {

// Leaves a ribbon of points behind its object while emitting; each point
// fades out over the lifetime and is then dropped. The buffer has a fixed
// capacity: when full, the oldest point makes room. Drawn after the opaque
// meshes, depth-tested but not written, on its object's layer.
class TrailRenderer : public Behaviour {
public:
    using BlendMode = ParticleRenderer::BlendMode;
    // View: the ribbon turns to face the camera (tracers). Flat: it lies
    // level, 2 cm above its points (skid marks: put the object where the
    // tyre meets the floor).
    enum class Alignment { View, Flat };
    struct Point {
        glm::vec3 position;
        float age; // seconds since it was laid
    };

    explicit TrailRenderer(std::size_t maxPoints = 64) : _points(maxPoints ? maxPoints : 1) {}

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    void Clear() { _count = 0; }
    // The live points, oldest first.
    std::size_t PointCount() const { return _count; }
    const Point &GetPoint(std::size_t i) const { return _points[i]; }
    float Time() const { return _time; } // seconds a point lives
    void SetTime(float seconds) { _time = seconds > 0.0f ? seconds : _time; }

    float Width() const { return _width; } // metres across
    void SetWidth(float metres) { _width = metres > 0.0f ? metres : _width; }
    // Display colour; alpha is the opacity of a new point.
    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }
    BlendMode Blend() const { return _blend; }
    void SetBlend(BlendMode blend) { _blend = blend; }
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }
    int Layer() const; // the object's

private:
    std::vector<Point> _points;
    std::size_t _count = 0;
    bool _emitting = false;
    float _time = 0.5f;
    float _minVertexDistance = 0.1f;
    float _width = 0.3f;
    glm::vec4 _color{0.1f, 0.1f, 0.1f, 0.6f};
    BlendMode _blend = BlendMode::Alpha;
    Alignment _alignment = Alignment::View;
};

} // namespace Engine
