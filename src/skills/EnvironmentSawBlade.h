#pragma once

#include "pooling/PoolObject.h"
#include "skills/EnvironmentSawBladeData.h"
#include "uikit/tween/TweenHandle.h"

#include <memory>
#include <optional>

namespace Engine {
class Transform;
class WaitForSeconds;
} // namespace Engine
namespace Quorv::Zindar::Audio {
class AudioPlayer;
}

namespace Quorv::Zindar::Game {

class EnvironmentDotHurtbox;
class LevelController;

// A saw blade that rises out of the arena floor, spins for a while and sinks
// again, then stays hidden for a random pause; it grinds whatever stands in
// its zone from the start of the rise to the end of the sinking.
//
//   spawned -> rising -(rise done)-> up (Duration) -> sinking -(sunk)->
//   hidden (MinDelay ... MaxDelay) -> rising ...
class EnvironmentSawBlade : public Pooling::PoolObject {
public:
    // Authored, before the object wakes. The blade node is a child whose
    // local height at creation is the sunk one; its up direction is the
    // spin axis. The zone's object is shown only while the blade is out.
    void SetData(std::shared_ptr<const Tuning::EnvironmentSawBladeData> data) { _data = std::move(data); }
    void SetSawBlade(Engine::Transform *sawBlade) { _sawBlade = sawBlade; }
    void SetHurtbox(EnvironmentDotHurtbox *hurtbox) { _hurtbox = hurtbox; }
    void SetActiveYPosition(float height) { _activeYPosition = height; } // local height when up
    // The navigation area its footprint is marked with (0: none) and what
    // crossing it costs while the blade is out; bots route round it then.
    void SetNavigationArea(int area, float activeCost) {
        _navigationArea = area;
        _navigationCost = activeCost;
    }

    const Tuning::EnvironmentSawBladeData &Data() const { return *_data; }
    bool IsActive() const { return _isActive; }    // rising, up or sinking
    float LastDelay() const { return _lastDelay; } // seconds of the last pause drawn
    Engine::Transform *SawBladeNode() const { return _sawBlade; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void Despawn() override; // kills the tweens first
    using PoolObject::Despawn;

private:
    void Activate();
    void Deactivate();
    void WaitForActivation();
    void WaitForDeactivation();
    void CreateTweens();
    void ClearTweens();
    void PauseTweens();
    void ClearRoutine();
    void SetHeight(float height);
    void SetNavigationCost(bool active) const;

    std::shared_ptr<const Tuning::EnvironmentSawBladeData> _data;
    Engine::Transform *_sawBlade = nullptr;
    EnvironmentDotHurtbox *_hurtbox = nullptr;
    float _activeYPosition = 0.0f;
    UIKit::Tweening::TweenHandle _activationTween;
    Engine::RoutineHandle _activeRoutine;                    // pending wait: up time or pause
    std::optional<Engine::WaitForSeconds> _activeEnumerator; // Duration seconds, made at creation
    Audio::AudioPlayer *_audioPlayer = nullptr;
    UIKit::Tweening::TweenHandle _deactivationTween;
    bool _isActive = false;
    float _originalYPosition = 0.0f;
    float _bladePitch = 0.0f; // degrees, the blade's tilt as authored
    float _lastDelay = 0.0f;
    int _navigationArea = 0;
    float _navigationCost = 1.0f;
    LevelController *_subscribedLevel = nullptr;
    // The tweening library completes tweens in an order of its own, which in
    // one process differs from match to match; the waits and the random
    // pause that follow a completion start in the blade's own frame step, in
    // scene order, so a seed plays the same match every time.
    bool _riseComplete = false;
    bool _sinkComplete = false;
};

} // namespace Quorv::Zindar::Game
