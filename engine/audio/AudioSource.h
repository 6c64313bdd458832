#pragma once

#include "engine/core/Behaviour.h"

#include <array>
#include <cstddef>

namespace Engine {

class AudioClip;

// A sound source on an object. Playback advances with real time on the main
// loop; the audio device (none headless) mixes what is playing.
class AudioSource : public Behaviour {
public:
    void Update() override;
    void OnDisable() override;

    const AudioClip *Clip() const { return _clip; }
    void SetClip(const AudioClip *clip) { _clip = clip; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume); }
    bool Spatial() const { return _spatial; }
    void SetSpatial(bool spatial) { _spatial = spatial; }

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

private:
    struct OneShot {
        const AudioClip *clip = nullptr;
        float time = 0.0f;
    };

    const AudioClip *_clip = nullptr;
    bool _loop = false;
    bool _playing = false;
    bool _paused = false;
    bool _spatial = false;
    float _volume = 1.0f;
    float _time = 0.0f;
    std::size_t _playCount = 0;
    std::array<OneShot, kMaxOneShots> _oneShots{};
};

} // namespace Engine
