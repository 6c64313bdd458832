/*
 * Runs a flame in bursts. Update() counts the pause down and calls EmitFlame(), which switches on
 * the particles, damage zone, light, sound and navigation cost together and starts a timed
 * routine; that routine calls StopEmitting() to switch off all but the particles. _isEmitting
 * holds the countdown still during a burst.
 */
#include "skills/Flamethrower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Light.h"
#include "fx/AudioPlayer.h"
#include "kit/Routines.h"

#include <cassert>

namespace Quorv::Zindar::VFX {

void Flamethrower::Awake() {
    assert(_data && _flameThrowerParticle && _hurtbox && "a flamethrower sets its record, flame and zone");
    _audioPlayer = GetComponent<Audio::AudioPlayer>();
    _waitForDuration.emplace(_data->Duration());
}

void Flamethrower::Start() {
    _flameThrowerParticle->Stop(true);
    _hurtbox->SetActive(false);
    _currentDelay = Engine::Random::Range(_data->MinDelay(), _data->MaxDelay());
    SetLightOn(false);
    if (_audioPlayer) _audioPlayer->SetClip(_data->Clip(), true);
}

void Flamethrower::Update() {
    if (_isEmitting) return;
    if (_currentDelay > 0.0f)
        _currentDelay -= GetWorld().DeltaTime();
    else
        EmitFlame();
}

// A thrower disabled in mid-burst must not leave its area costly to cross.
void Flamethrower::OnDisable() { SetNavigationCost(false); }

void Flamethrower::EmitFlame() {
    // The next pause is drawn now, but Update() leaves it untouched while _isEmitting is set, so
    // it starts counting only after the burst.
    _currentDelay = Engine::Random::Range(_data->MinDelay(), _data->MaxDelay());
    _isEmitting = true;
    // Twice the burst, 8 seconds for a 4-second one, so the effect's own duration does not run out
    // before StopEmitting() is due.
    _flameThrowerParticle->SetDuration(2.0f * _data->Duration());
    _flameThrowerParticle->Play();
    _hurtbox->SetActive(true);
    SetLightOn(true);
    SetNavigationCost(true);
    if (_audioPlayer) _audioPlayer->Play();
    _stopRoutine =
        StartRoutine(GamedevKit::Utils::Routines::DoActionAfter([this] { StopEmitting(); }, *_waitForDuration));
}

void Flamethrower::StopEmitting() {
    _stopRoutine = {};
    _hurtbox->SetActive(false);
    _isEmitting = false;
    SetLightOn(false);
    SetNavigationCost(false);
    if (_audioPlayer) _audioPlayer->Stop();
    // the flame effect runs out on its own
}

void Flamethrower::SetLightOn(bool on) const {
    if (_light) _light->SetEnabled(on);
}

void Flamethrower::SetNavigationCost(bool burning) const {
    if (_navigationArea > 0) Engine::Navigation::SetAreaCost(_navigationArea, burning ? _navigationCost : 1.0f);
}

} // namespace Quorv::Zindar::VFX
