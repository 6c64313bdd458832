#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec4.hpp>

namespace Engine {
class Graphic;
}

namespace Quorv::Zindar::UI {

// A soft halo behind an interface element: shown while on, breathing gently
// so the eye finds it in a list.
class GlowEffect : public Engine::Behaviour {
public:
    void Update() override; // the breathing, on real time

    void SetGlowing(bool glowing);
    bool Glowing() const { return _glowing; }

    // authored: the halo and its strongest colour
    void SetGlow(Engine::Graphic *glow, glm::vec4 color);

private:
    Engine::Graphic *_glow = nullptr;
    glm::vec4 _color{1.0f};
    float _phase = 0.0f; // radians
    bool _glowing = false;
};

} // namespace Quorv::Zindar::UI
