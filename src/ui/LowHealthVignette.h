#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class Image;
}

namespace Quorv::Zindar::UI {

// A red glow round the window's edges that pulses while the user's car is
// below 30 % of its health, stronger the lower it is.
class LowHealthVignette : public Engine::Behaviour {
public:
    static constexpr float kThreshold = 0.3f; // share of the car's health
    static constexpr float kPulsesPerSecond = 1.2f;
    static constexpr float kLowestAlpha = 0.2f;
    static constexpr float kHighestAlpha = 0.55f;

    void SetImage(Engine::Image *image); // authored

    // The user's health over its car's maximum; 1 with no car.
    void SetHealthFraction(float fraction) { _fraction = fraction; }
    void Update() override;

    bool Pulsing() const { return _fraction < kThreshold; }
    float Alpha() const { return _alpha; }

private:
    Engine::Image *_image = nullptr;
    float _fraction = 1.0f;
    float _phase = 0.0f; // seconds into the pulse
    float _alpha = 0.0f;
};

} // namespace Quorv::Zindar::UI
