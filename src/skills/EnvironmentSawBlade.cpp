/*
 * Drives a blade through rise, spin, sink and a random hidden pause, over and over until it is
 * despawned or disabled. Two tweens move the blade and only raise a flag when they finish; Update
 * picks the flags up and starts the wait that leads to the next phase. Spawning builds the tweens
 * and starts the first rise, and Despawn kills them, so they last for one spawn. The blade node,
 * damage zone, sound and navigation cost are switched together at the start of a rise and the end
 * of a sinking.
 */
#include "skills/EnvironmentSawBlade.h"

#include "combat/EnvironmentDotHurtbox.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/Navigation.h"
#include "fx/AudioPlayer.h"
#include "fx/ParticleSystemManager.h"
#include "kit/Routines.h"
#include "match/GameManager.h"
#include "match/LevelController.h"
#include "uikit/tween/Tween.h"

#include <cassert>

namespace Quorv::Zindar::Game {

using UIKit::Tweening::Tween;

void EnvironmentSawBlade::Awake() {
    assert(_data && _sawBlade && _hurtbox && "a saw blade's template sets its record, blade node and zone");
    _audioPlayer = GetComponent<Audio::AudioPlayer>();
    _originalYPosition = _sawBlade->LocalPosition().y;
    _bladePitch = _sawBlade->LocalEulerAngles().x;
    _hurtbox->SetDamagePerSecond(_data->Damage());
    _activeEnumerator.emplace(_data->Duration());
    // Runs on each spawn, since Despawn has killed the earlier tweens. CreateTweens comes first
    // because Activate restarts the rise tween and would otherwise find none.
    SetOnSpawn([this] {
        CreateTweens();
        Activate();
    });
}

void EnvironmentSawBlade::Start() {
    if (!_audioPlayer) return;
    _audioPlayer->SetClip(_data->SawBladeClip(), true);
    // the first rise began before the clip was set
    if (_isActive) _audioPlayer->Play();
}

void EnvironmentSawBlade::OnEnable() {
    Managers::GameManager *manager = Managers::GameManager::Instance();
    _subscribedLevel = manager ? manager->CurrentLevelController() : nullptr;
    if (_subscribedLevel) _subscribedLevel->onUnloadEvent.Subscribe(this, &EnvironmentSawBlade::Despawn);
}

void EnvironmentSawBlade::OnDisable() {
    // Stops everything that could still act on a disabled blade: the pending wait, both tweens and
    // the raised navigation cost, which would otherwise keep bots away from an empty spot.
    ClearRoutine();
    PauseTweens();
    SetNavigationCost(false);
    if (_subscribedLevel) _subscribedLevel->onUnloadEvent.Unsubscribe(this, &EnvironmentSawBlade::Despawn);
    _subscribedLevel = nullptr;
}

void EnvironmentSawBlade::Despawn() {
    ClearTweens();
    PoolObject::Despawn();
}

void EnvironmentSawBlade::Update() {
    if (_riseComplete) {
        _riseComplete = false;
        WaitForDeactivation();
    }
    if (_sinkComplete) {
        _sinkComplete = false;
        WaitForActivation();
    }
    // Tested after the flags, because WaitForActivation may just have hidden the blade in this
    // same frame; it then neither turns nor throws sparks.
    if (!_isActive) return;
    const float dt = GetWorld().DeltaTime();
    // Scaled by frame time: at 720 degrees per second, a 0.02 second frame turns the blade 14.4
    // degrees.
    _sawBlade->Rotate(glm::vec3(0.0f, 1.0f, 0.0f), _data->RotationRate() * dt, Engine::Space::Self);
    if (Managers::ParticleSystemManager *particles = Managers::ParticleSystemManager::Instance()) {
        // Takes the tilt saved in Awake, as the blade's current Euler angles change while it
        // spins.
        const glm::vec3 rotation(0.0f, GetTransform()->EulerAngles().y + 90.0f, _bladePitch);
        particles->EmitParticle(VFX::ParticleSystemPool::Type::BigSaw, _sawBlade->Position(), rotation, glm::vec3(0.0f),
                                1);
    }
}

void EnvironmentSawBlade::SetHeight(float height) {
    glm::vec3 position = _sawBlade->LocalPosition();
    position.y = height;
    _sawBlade->SetLocalPosition(position);
}

void EnvironmentSawBlade::CreateTweens() {
    ClearTweens();
    // Both start values are given as constants, so making a tween moves nothing.
    const float low = _originalYPosition;
    const float high = _activeYPosition;
    auto set = [this](float height) { SetHeight(height); };
    _activationTween = Tween::To([low] { return low; }, set, high, _data->ActivationTweenKey().duration);
    // Kept after completion because every later cycle restarts this same tween instead of building
    // a new one.
    _activationTween->SetEase(_data->ActivationTweenKey().ease).SetKeepOnComplete(true).SetOnComplete([this] {
        _riseComplete = true;
    });
    _deactivationTween = Tween::To([high] { return high; }, set, low, _data->DeactivationTweenKey().duration);
    _deactivationTween->SetEase(_data->DeactivationTweenKey().ease).SetKeepOnComplete(true).SetOnComplete([this] {
        _sinkComplete = true;
    });
}

void EnvironmentSawBlade::ClearTweens() {
    _activationTween.Kill();
    _deactivationTween.Kill();
    // A completion not yet handled by Update must not start a wait in the next spawn.
    _riseComplete = _sinkComplete = false;
}

void EnvironmentSawBlade::PauseTweens() {
    if (_activationTween) _activationTween->Pause();
    if (_deactivationTween) _deactivationTween->Pause();
}

void EnvironmentSawBlade::ClearRoutine() {
    if (_activeRoutine.IsSet()) StopRoutine(_activeRoutine);
    _activeRoutine = {};
}

void EnvironmentSawBlade::Activate() {
    _isActive = true;
    _sawBlade->GetGameObject()->SetActive(true);
    _hurtbox->GetGameObject()->SetActive(true);
    SetNavigationCost(true);
    if (_activationTween) _activationTween->Restart();
    if (_audioPlayer) _audioPlayer->Play();
}

// The up time counts from the end of the rise, not from its start. With the record's defaults, a
// cycle is 1 second rising, 2 up, 1 sinking and 1 to 3 hidden, so 5 to 7 seconds plus a few
// frames.
void EnvironmentSawBlade::WaitForDeactivation() {
    ClearRoutine();
    _activeRoutine =
        StartRoutine(GamedevKit::Utils::Routines::DoActionAfter([this] { Deactivate(); }, *_activeEnumerator));
}

void EnvironmentSawBlade::Deactivate() {
    // _isActive, the damage zone and the navigation cost are left alone here, so the blade still
    // hurts and is still avoided while it sinks.
    if (_deactivationTween) _deactivationTween->Restart();
}

void EnvironmentSawBlade::WaitForActivation() {
    _isActive = false;
    _hurtbox->GetGameObject()->SetActive(false);
    _sawBlade->GetGameObject()->SetActive(false);
    SetNavigationCost(false);
    if (_audioPlayer) _audioPlayer->Stop();
    _lastDelay = Engine::Random::Range(_data->MinDelay(), _data->MaxDelay());
    ClearRoutine();
    _activeRoutine =
        StartRoutine(GamedevKit::Utils::Routines::DoActionAfter([this] { Activate(); }, _lastDelay, nullptr));
}

void EnvironmentSawBlade::SetNavigationCost(bool active) const {
    // Area 0 means no marking, so nothing is touched; otherwise the cost goes back to 1 whenever
    // the blade is not out.
    if (_navigationArea > 0) Engine::Navigation::SetAreaCost(_navigationArea, active ? _navigationCost : 1.0f);
}

} // namespace Quorv::Zindar::Game
