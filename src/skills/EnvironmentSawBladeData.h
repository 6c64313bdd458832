/*
 * Holds the timing, damage, spin and sound of an arena saw blade as values fixed at construction
 * and read through getters. A default-made record is complete except for its clip, which stays
 * null.
 */
#pragma once

#include "kit/Easings.h"
#include "uikit/TweenKey.h"

#include <array>

namespace Engine {
class AudioClip;
}

namespace Quorv::Zindar::Tuning {

// A rising arena saw blade's tuning, authored.
class EnvironmentSawBladeData {
public:
    using TweenKey = GamedevKit::DataStructures::TweenKey;
    using EaseType = GamedevKit::Utils::Easings::Type;

    EnvironmentSawBladeData() = default;
    // The clip is kept as a plain pointer and never freed here, so its owner must outlive the
    // record. The delay pair is stored as given, smallest first, with no check of the order.
    EnvironmentSawBladeData(TweenKey activationTweenKey, TweenKey deactivationTweenKey, float damage,
                            std::array<float, 2> delay, float duration, float rotationRate,
                            const Engine::AudioClip *sawBladeClip)
        : _activationTweenKey(activationTweenKey), _deactivationTweenKey(deactivationTweenKey), _damage(damage),
          _delay(delay), _duration(duration), _rotationRate(rotationRate), _sawBladeClip(sawBladeClip) {}

    const TweenKey &ActivationTweenKey() const { return _activationTweenKey; }     // the rise
    const TweenKey &DeactivationTweenKey() const { return _deactivationTweenKey; } // the sinking
    float Damage() const { return _damage; }                                       // per second while out
    float Duration() const { return _duration; }                                   // seconds up after the rise
    float RotationRate() const { return _rotationRate; }                           // degrees per second
    const Engine::AudioClip *SawBladeClip() const { return _sawBladeClip; }
    float MinDelay() const { return _delay[0]; } // seconds hidden, at least
    float MaxDelay() const { return _delay[1]; } // seconds hidden, at most

private:
    // OutBounce reaches the top early and bounces before settling, while InCirc starts the sinking
    // slowly and speeds up.
    TweenKey _activationTweenKey{1.0f, EaseType::OutBounce};
    TweenKey _deactivationTweenKey{1.0f, EaseType::InCirc};
    // With these defaults the blade is out for 4 seconds, so standing in the zone throughout costs
    // about 80.
    float _damage = 20.0f;
    std::array<float, 2> _delay{1.0f, 3.0f};
    float _duration = 2.0f;
    // Two full turns a second.
    float _rotationRate = 720.0f;
    const Engine::AudioClip *_sawBladeClip = nullptr;
};

} // namespace Quorv::Zindar::Tuning
