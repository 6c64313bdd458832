#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

class ParticleSystem;

// Draws the live particles of its object's ParticleSystem as soft round
// quads facing the camera. Over each particle's life the colour goes from
// the tint to the end tint (by default the tint, faded out) and the size from
// Size to Size x EndSize; a stretch draws fast particles as streaks along
// their motion. Additive suits sparks and flashes; alpha suits smoke and
// dust. Drawn after the opaque meshes, depth-tested but not written, on its
// object's layer.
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
    glm::vec4 EndTint() const { return _hasEndTint ? _endTint : glm::vec4(glm::vec3(_tint), 0.0f); }
    void SetEndTint(glm::vec4 tint) {
        _endTint = tint;
        _hasEndTint = true;
    }
    float EndSize() const { return _endSize; } // times Size at the end of a life
    void SetEndSize(float scale) { _endSize = scale >= 0.0f ? scale : _endSize; }
    // seconds of motion a streak spans; 0 draws round quads
    float Stretch() const { return _stretch; }
    void SetStretch(float seconds) { _stretch = seconds >= 0.0f ? seconds : _stretch; }
    // share of a life spent fading in, 0 … 1; keeps a burst from popping
    float FadeIn() const { return _fadeIn; }
    void SetFadeIn(float share) { _fadeIn = share >= 0.0f && share < 1.0f ? share : _fadeIn; }
    // Each quad drawn nearer the eye by this share of its half size, so a big
    // puff near the floor is not cut in half by it; 0 draws it where it is.
    float EyePull() const { return _eyePull; }
    void SetEyePull(float share) { _eyePull = share >= 0.0f ? share : _eyePull; }
    int Layer() const; // the object's

private:
    ParticleSystem *_system = nullptr;
    float _size = 0.3f;
    BlendMode _blend = BlendMode::Additive;
    glm::vec4 _tint{1.0f};
    glm::vec4 _endTint{1.0f};
    bool _hasEndTint = false;
    float _endSize = 1.0f;
    float _stretch = 0.0f; // seconds
    float _fadeIn = 0.0f;
    float _eyePull = 0.0f;
};

} // namespace Engine
