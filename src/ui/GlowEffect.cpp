#include "ui/GlowEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

#include <cmath>

namespace Quorv::Zindar::UI {

namespace {
constexpr float kBreathsPerSecond = 0.8f;
constexpr float kTwoPi = 6.2831853f;
constexpr float kFaintest = 0.55f; // of the full alpha, at the bottom of a breath
} // namespace

void GlowEffect::SetGlow(Engine::Graphic *glow, glm::vec4 color) {
    _glow = glow;
    _color = color;
    if (_glow) _glow->GetGameObject()->SetActive(_glowing);
}

void GlowEffect::SetGlowing(bool glowing) {
    _glowing = glowing;
    _phase = 0.0f;
    if (!_glow) return;
    _glow->SetColor(_color);
    _glow->GetGameObject()->SetActive(glowing);
}

void GlowEffect::Update() {
    if (!_glowing || !_glow) return;
    // real time: the standings window stands over a stopped match
    _phase = std::fmod(_phase + Engine::Time::UnscaledDeltaTime() * kBreathsPerSecond * kTwoPi, kTwoPi);
    const float strength = kFaintest + (1.0f - kFaintest) * 0.5f * (1.0f + std::cos(_phase));
    glm::vec4 color = _color;
    color.a *= strength;
    _glow->SetColor(color);
}

} // namespace Quorv::Zindar::UI
