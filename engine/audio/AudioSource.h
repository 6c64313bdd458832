#pragma once

#include "engine/core/Behaviour.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Engine {

class AudioClip;
class AudioDevice;
class AudioMixerGroup;

// A sound source on an object. Playback advances with real time on the main
// loop and that bookkeeping is what IsPlaying and Time answer. While an audio
// device is open the source also drives device voices: one for the main clip
// and one per sounding one-shot, borrowed from the device and returned when
// the sound ends. Spatial sources sit at their object's world position every
// frame; the others play at the listener. Voices start in LateUpdate, once
// the frame has placed the object, so a Play costs no device call.
class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    const AudioClip *Clip() const { return _clip; }
    void SetClip(const AudioClip *clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume); }
    bool Spatial() const { return _spatial; }
    void SetSpatial(bool spatial) { _spatial = spatial; }
    float Pitch() const { return _pitch; } // playback rate, kMinPitch … kMaxPitch; Time runs at it too
    void SetPitch(float pitch);
    // Full volume up to MinDistance metres, fading with distance up to MaxDistance.
    float MinDistance() const { return _minDistance; }
    float MaxDistance() const { return _maxDistance; }
    void SetDistances(float minDistance, float maxDistance);
    // The mixer group whose gain scales this source; null plays at Volume alone.
    const AudioMixerGroup *OutputGroup() const { return _group; }
    void SetOutputGroup(const AudioMixerGroup *group) { _group = group; }

    // Starts the clip from the beginning.
    void Play();
    // Plays `clip` once, overlapping whatever else this source plays.
    void PlayOneShot(const AudioClip *clip);
    void Stop();
    void Pause();
    void UnPause();

    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _paused; }
    float Time() const { return _time; } // seconds into the main clip
    std::size_t OneShotsPlaying() const;
    std::size_t PlayCount() const { return _playCount; } // starts of the main clip

    static constexpr std::size_t kMaxOneShots = 8;
    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 4.0f;

private:
    struct OneShot {
        const AudioClip *clip = nullptr;
        float time = 0.0f;
        int voice = -1;
        bool start = false; // the voice (re)starts at the next LateUpdate
    };

    AudioDevice *LiveDevice();
    void StartVoice(AudioDevice &device, int &voice, const AudioClip &clip, bool looping, float offset);
    void SyncVoice(unsigned source, bool looping) const;
    void ReleaseVoice(int &voice, bool letItFinish = false);
    void ReleaseAllVoices();
    void PauseVoices(bool paused);

    const AudioClip *_clip = nullptr;
    bool _loop = false;
    bool _playing = false;
    bool _paused = false;
    bool _spatial = false;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    float _minDistance = 5.0f;
    float _maxDistance = 200.0f;
    const AudioMixerGroup *_group = nullptr;
    float _time = 0.0f;
    std::size_t _playCount = 0;
    std::array<OneShot, kMaxOneShots> _oneShots{};
    int _voice = -1;               // the main clip's device voice
    bool _startVoice = false;      // the main voice (re)starts at the next LateUpdate
    std::uint32_t _voiceEpoch = 0; // the device opening the voices belong to
};

} // namespace Engine
