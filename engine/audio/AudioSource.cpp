#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

namespace Engine {

void AudioSource::Update() {
    if (_paused) return;
    const float dt = GetWorld().UnscaledDeltaTime();
    if (_playing && _clip) {
        _time += dt;
        const float length = _clip->Length();
        if (_time >= length) {
            if (_loop && length > 0.0f)
                while (_time >= length) _time -= length;
            else
                _playing = false;
        }
    }
    for (OneShot &shot : _oneShots) {
        if (!shot.clip) continue;
        shot.time += dt;
        if (shot.time >= shot.clip->Length()) shot = {};
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
    if (!_clip) return;
    _playing = true;
    _paused = false;
    _time = 0.0f;
    ++_playCount;
}

void AudioSource::PlayOneShot(const AudioClip *clip) {
    if (!clip) return;
    _paused = false;
    // the oldest shot gives way when all voices are busy
    OneShot *slot = &_oneShots[0];
    for (OneShot &shot : _oneShots) {
        if (!shot.clip) {
            slot = &shot;
            break;
        }
        if (shot.time > slot->time) slot = &shot;
    }
    *slot = {clip, 0.0f};
}

void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _time = 0.0f;
    _oneShots.fill({});
}

void AudioSource::Pause() { _paused = true; }

void AudioSource::UnPause() { _paused = false; }

std::size_t AudioSource::OneShotsPlaying() const {
    std::size_t count = 0;
    for (const OneShot &shot : _oneShots) count += shot.clip ? 1 : 0;
    return count;
}

} // namespace Engine
