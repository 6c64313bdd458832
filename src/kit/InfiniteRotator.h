#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec3.hpp>

namespace Quorv::GamedevKit::Utils {

// Spins its object about the world axes.
class InfiniteRotator : public Engine::Behaviour {
public:
    void Update() override;

    glm::vec3 RotationRate() const { return _rotationRate; }
    void SetRotationRate(glm::vec3 degreesPerSecond) { _rotationRate = degreesPerSecond; }

private:
    glm::vec3 _rotationRate{0.0f, 30.0f, 0.0f}; // degrees per second
};

} // namespace Quorv::GamedevKit::Utils
