/*
 * Forwards volume and playback requests to the authored mixer and sources, and plays positional
 * effects through pooled objects. A request whose mixer, source or template is not set does
 * nothing. Volumes come in linear and are handed to the mixer in decibels, so a getter does not
 * answer in the unit its setter takes.
 */
#include "fx/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "fx/AudioPlayer.h"
#include "fx/SfxObject.h"
#include "kit/Extensions.h"

#include <cmath>
#include <limits>

namespace Quorv::Zindar::Managers {

void AudioManager::Awake() {
    // When Register answers false, this object is not marked to outlive its scene.
    if (!Register()) return;
    GetWorld().DontDestroyOnLoad(GetGameObject());
}

float AudioManager::LinearToDecibels(float linear) {
    // The negated comparison also catches NaN, along with 0 and negative values. Above that, 1
    // gives 0 dB and 0.1 gives -20 dB.
    if (!(linear > 0.0f)) return -std::numeric_limits<float>::infinity(); // silence
    return 20.0f * std::log10(linear);
}

float AudioManager::Read(const char *name) const {
    // Without a mixer the answer is 0 dB, which is the level of a linear 1, not silence.
    float value = 0.0f;
    if (_authored.audioMixer) _authored.audioMixer->GetFloat(name, value);
    return value;
}

void AudioManager::Write(const char *name, float linear) {
    if (_authored.audioMixer) _authored.audioMixer->SetFloat(name, LinearToDecibels(linear));
}

void AudioManager::LoadPreferences() {
    if (!_authored.savedVolumes) return;
    const SavedVolumes saved = _authored.savedVolumes();
    SetEffects(saved.effectsVolume);
    SetMusic(saved.musicVolume);
}

void AudioManager::PlayGlobalEffect(const Engine::AudioClip *clip) {
    if (_authored.effectsSource) _authored.effectsSource->PlayOneShot(clip);
}

void AudioManager::PlayEffect(const Engine::AudioClip *clip, glm::vec3 position) {
    if (!_authored.sfxObject || !clip) return;
    Audio::SfxObject *sfx =
        _authored.sfxObject->Spawn<Audio::SfxObject>(position, glm::quat(1, 0, 0, 0), nullptr, true);
    if (!sfx) return;
    sfx->GetAudioPlayer()->SetClip(clip, false);
    sfx->GetAudioPlayer()->Play();
    // The clip's length sets when the object goes back, so the caller has nothing to hold or
    // release.
    sfx->ReturnAfter(clip->Length());
}

void AudioManager::PlayMusic(const Engine::AudioClip *clip, bool restart) {
    Engine::AudioSource *music = _authored.musicSource;
    if (!music) return;
    if (music->Clip() == clip && !restart) return; // keeps playing, or paused, untouched
    // Reached for a different clip, or for the same one when a restart is asked for.
    music->Stop();
    music->SetClip(clip);
    music->SetLoop(true);
    music->Play();
}

void AudioManager::PlayAmbience() {
    if (_authored.ambienceSource) _authored.ambienceSource->Play();
}

void AudioManager::PauseGlobalEffects() {
    if (_authored.effectsSource) _authored.effectsSource->Pause();
}
void AudioManager::UnPauseGlobalEffects() {
    if (_authored.effectsSource) _authored.effectsSource->UnPause();
}
void AudioManager::PauseMusic() {
    if (_authored.musicSource) _authored.musicSource->Pause();
}
void AudioManager::UnPauseMusic() {
    if (_authored.musicSource) _authored.musicSource->UnPause();
}
void AudioManager::PauseAmbience() {
    if (_authored.ambienceSource) _authored.ambienceSource->Pause();
}
void AudioManager::UnPauseAmbience() {
    if (_authored.ambienceSource) _authored.ambienceSource->UnPause();
}

void AudioManager::AttachListenerTo(Engine::Transform *destination) {
    if (!_authored.audioListener || !destination) return;
    GamedevKit::Extensions::Attach(*_authored.audioListener, *destination);
}

} // namespace Quorv::Zindar::Managers
