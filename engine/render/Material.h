#pragma once

#include <glm/vec4.hpp>

#include <string>

namespace Engine {

// Surface look of a mesh: main colour and smoothness.
class Material {
public:
    explicit Material(std::string name = "Material", glm::vec4 color = glm::vec4(1.0f))
        : _name(std::move(name)), _color(color) {}
    const std::string &Name() const { return _name; }
    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }
    float Smoothness() const { return _smoothness; }
    void SetSmoothness(float smoothness) { _smoothness = smoothness; }
    float SmoothnessScale() const { return _smoothnessScale; }
    void SetSmoothnessScale(float scale) { _smoothnessScale = scale; }

private:
    std::string _name;
    glm::vec4 _color;
    float _smoothness = 0.5f;
    float _smoothnessScale = 1.0f;
};

} // namespace Engine
