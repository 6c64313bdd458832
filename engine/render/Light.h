#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {

// A point light standing in the scene (a burning flame): lights its
// surroundings while the component is enabled and its object active. The
// window's renderer gathers the lit ones each frame; headless nothing reads them.
class Light : public Behaviour {
public:
    glm::vec3 Color() const { return _color; }
    void SetColor(glm::vec3 color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    float Range() const { return _range; } // metres where it fades to nothing
    void SetRange(float range) { _range = range; }

    void OnEnable() override;
    void OnDisable() override;

    // The lit lights of every world, in lighting order.
    static const std::vector<const Light *> &LitLights();

private:
    glm::vec3 _color{1.0f};
    float _intensity = 1.0f;
    float _range = 10.0f;
};

} // namespace Engine
