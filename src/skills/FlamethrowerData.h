#pragma once

#include <array>

namespace Engine {
class AudioClip;
}

namespace Quorv::Zindar::Tuning {

// A flamethrower's bursts, authored.
class FlamethrowerData {
public:
    FlamethrowerData() = default;
    FlamethrowerData(float duration, std::array<float, 2> delay, const Engine::AudioClip *clip)
        : _duration(duration), _delay(delay), _clip(clip) {}

    float Duration() const { return _duration; } // seconds of one burst
    const Engine::AudioClip *Clip() const { return _clip; }
    float MinDelay() const { return _delay[0]; } // seconds between bursts, at least
    float MaxDelay() const { return _delay[1]; } // seconds between bursts, at most

private:
    float _duration = 4.0f;
    std::array<float, 2> _delay{3.0f, 6.0f};
    const Engine::AudioClip *_clip = nullptr;
};

} // namespace Quorv::Zindar::Tuning
