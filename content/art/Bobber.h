#pragma once

#include "engine/core/Behaviour.h"

namespace Zindar::Content::Art {

// Floats its object up and down about a base height and turns it about its
// own up axis, on game time, so a paused game holds it still. Looks only.
class Bobber : public Engine::Behaviour {
public:
    // metres above the parent, metres either side, degrees and bobs per second
    void Configure(float baseHeight, float amplitude, float degreesPerSecond, float bobsPerSecond);
    float BaseHeight() const { return _baseHeight; }
    float Amplitude() const { return _amplitude; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    float _baseHeight = 0.5f;
    float _amplitude = 0.15f;
    float _degreesPerSecond = 90.0f;
    float _bobsPerSecond = 0.6f;
    float _phase = 0.0f; // radians, from where it appears, so neighbours do not bob in step
};

} // namespace Zindar::Content::Art
