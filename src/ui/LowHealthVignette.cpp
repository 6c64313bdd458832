#include "ui/LowHealthVignette.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Quorv::Zindar::UI {

void LowHealthVignette::SetImage(Engine::Image *image) {
    _image = image;
    if (_image) _image->SetColor(glm::vec4(0.0f));
}

void LowHealthVignette::Update() {
    if (!Pulsing()) {
        _phase = 0.0f;
        _alpha = 0.0f;
        // clear, not switched off: switching objects on and off costs the
        // interface a rebuild each time
        if (_image) _image->SetColor(glm::vec4(0.0f));
        return;
    }
    _phase = std::fmod(_phase + Engine::Time::DeltaTime(), 1.0f / kPulsesPerSecond);
    const float wave = 0.5f - 0.5f * std::cos(_phase * kPulsesPerSecond * glm::two_pi<float>());
    // nearer to empty, the glow never quite fades between beats
    const float depth = std::clamp(1.0f - std::max(_fraction, 0.0f) / kThreshold, 0.0f, 1.0f);
    _alpha = kLowestAlpha + (kHighestAlpha - kLowestAlpha) * std::max(wave, depth * 0.5f);
    if (!_image) return;
    _image->SetColor({1.0f, 0.05f, 0.03f, _alpha});
}

} // namespace Quorv::Zindar::UI
