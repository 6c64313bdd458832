#pragma once

#include "engine/core/Behaviour.h"

namespace Zindar::Content::Art {

// A fireball that swells to its full size in a flash and shrinks away,
// from the moment its object is enabled, on game time. Looks only.
class Flare : public Engine::Behaviour {
public:
    static constexpr float kRiseSeconds = 0.12f;
    static constexpr float kLifeSeconds = 0.5f;

    void SetRadius(float metres) { _radius = metres; }
    void OnEnable() override;
    void LateUpdate() override;

private:
    float _radius = 1.0f;
    double _start = 0.0;
};

} // namespace Zindar::Content::Art
