#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec4.hpp>

namespace Engine {

class ParticleSystem;

// Draws the live particles of its object's ParticleSystem as soft round
// quads facing the camera, fading out over each particle's life. Additive
// suits sparks and flashes; alpha suits smoke and dust. Drawn after the
// opaque meshes, depth-tested but not written, on its object's layer.
class ParticleRenderer : public Behaviour {
public:
    enum class BlendMode { Additive, Alpha };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    ParticleSystem *System() const { return _system; }
    void SetSystem(ParticleSystem *system) { _system = system; }
    float Size() const { return _size; } // metres across
    void SetSize(float metres) { _size = metres > 0.0f ? metres : _size; }
    BlendMode Blend() const { return _blend; }
    void SetBlend(BlendMode blend) { _blend = blend; }
    // Multiplies the system's start colour; rgb above 1 glows under bloom.
    glm::vec4 Tint() const { return _tint; }
    void SetTint(glm::vec4 tint) { _tint = tint; }
    int Layer() const; // the object's

private:
    ParticleSystem *_system = nullptr;
    float _size = 0.3f;
    BlendMode _blend = BlendMode::Additive;
    glm::vec4 _tint{1.0f};
};

} // namespace Engine
