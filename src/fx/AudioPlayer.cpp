/*
 * Forwards playback calls to the audio source on the same object and ties that source to the
 * match's pause and resume events. Awake looks the source up once, and the forwarding methods do
 * nothing when it found none. Subscriptions are taken on enable and dropped on disable, so a
 * disabled player hears neither event.
 */
#include "fx/AudioPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "fx/AudioManager.h"
#include "fx/MatchSignals.h"

namespace Quorv::Zindar::Audio {

void AudioPlayer::Awake() {
    _audioSource = GetGameObject()->GetComponent<Engine::AudioSource>();
    // car and skill templates are made before the mixer, so a source routed
    // nowhere joins the effects channel here and follows its volume
    if (!_audioSource || _audioSource->OutputGroup()) return;
    if (Managers::AudioManager *audio = Managers::AudioManager::Instance())
        _audioSource->SetOutputGroup(audio->EffectsGroup());
}

void AudioPlayer::OnEnable() {
    // With no current match nothing is subscribed; the match is looked up again only at the next
    // enable.
    if (Managers::MatchSignals *match = Managers::MatchSignals::Current()) {
        match->PauseGameEvent().Subscribe(this, &AudioPlayer::Pause);
        match->ResumeGameEvent().Subscribe(this, &AudioPlayer::UnPause);
    }
}

void AudioPlayer::OnDisable() {
    // OnEnable does not undo this pause; a resume event or a direct UnPause call does.
    Pause();
    if (Managers::MatchSignals *match = Managers::MatchSignals::Current()) {
        match->PauseGameEvent().Unsubscribe(this, &AudioPlayer::Pause);
        match->ResumeGameEvent().Unsubscribe(this, &AudioPlayer::UnPause);
    }
}

void AudioPlayer::PlayOneShot(const Engine::AudioClip *clip) {
    if (_audioSource) _audioSource->PlayOneShot(clip);
}

void AudioPlayer::Play() {
    if (_audioSource) _audioSource->Play();
}

void AudioPlayer::SetClip(const Engine::AudioClip *clip, bool looping) {
    if (!_audioSource) return;
    _audioSource->SetClip(clip);
    _audioSource->SetLoop(looping);
}

void AudioPlayer::Stop() {
    if (_audioSource) _audioSource->Stop();
}

void AudioPlayer::Pause() {
    if (_audioSource) _audioSource->Pause();
}

void AudioPlayer::UnPause() {
    if (_audioSource) _audioSource->UnPause();
}

} // namespace Quorv::Zindar::Audio
