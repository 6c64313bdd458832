#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Quorv::Zindar::Audio {

// Plays sounds on its object's audio source and pauses with the match. A
// source without an output group plays through the audio manager's effects
// channel once the player wakes.
class AudioPlayer : public Engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void PlayOneShot(const Engine::AudioClip *clip);
    void Play();
    void SetClip(const Engine::AudioClip *clip, bool looping); // does not start it
    void Stop();
    Engine::AudioSource *Source() const { return _audioSource; }

    void Pause();
    void UnPause();

private:
    Engine::AudioSource *_audioSource = nullptr;
};

} // namespace Quorv::Zindar::Audio
