/*
 * Runs playback in two layers: clocks that Update advances by unscaled frame time times pitch, and
 * device voices that LateUpdate brings into line with them. Play and PlayOneShot reset a clock and
 * set a start flag; the next unpaused LateUpdate binds the clip's buffer to a voice at the clock's
 * current time. With no device open, the clocks run alone. Device calls on a voice go through
 * LiveDevice first, which forgets voice indices left over from an earlier device. One pause flag
 * covers the main clip and the one-shots together.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

namespace Engine {

AudioSource::~AudioSource() { ReleaseAllVoices(); }

// ---- bookkeeping

void AudioSource::Update() {
    if (_paused) return;
    const float dt = GetWorld().UnscaledDeltaTime() * _pitch;
    if (_playing && _clip) {
        _time += dt;
        const float length = _clip->Length();
        if (_time >= length) {
            if (_loop && length > 0.0f) {
                // Keeps the overshoot: a 2 s clip at 2.5 s carries on at 0.5 s. The voice loops by
                // itself through AL_LOOPING, so no restart is needed. A zero length takes the
                // other branch, as fmod by zero would give NaN.
                _time = std::fmod(_time, length);
            } else {
                _playing = false;
                ReleaseVoice(_voice, true);
            }
        }
    }
    for (OneShot &shot : _oneShots) {
        if (!shot.clip) continue;
        shot.time += dt;
        if (shot.time < shot.clip->Length()) continue;
        // The clock can end before the device has mixed the last samples, so the voice is left to
        // play out rather than cut off.
        ReleaseVoice(shot.voice, true);
        shot = {};
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetClip(const AudioClip *clip) {
    if (clip == _clip) return;
    _clip = clip;
    // a playing source carries on at the same time in the new clip
    if (_playing) _startVoice = true;
    if (!clip) ReleaseVoice(_voice);
}

void AudioSource::SetPitch(float pitch) {
    // Tested before the clamp because std::clamp would pass NaN through.
    if (std::isnan(pitch)) {
        Log::Warn("AudioSource: pitch is not a number; using 1");
        pitch = 1.0f;
    }
    _pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
}

void AudioSource::SetDistances(float minDistance, float maxDistance) {
    _minDistance = std::isfinite(minDistance) && minDistance > 0.0f ? minDistance : 1.0f;
    // Relies on the minimum settled just above, so the maximum never falls below it: (10, 4)
    // becomes 10 and 10.
    _maxDistance = std::isfinite(maxDistance) && maxDistance > _minDistance ? maxDistance : _minDistance;
}

void AudioSource::Play() {
    if (!_clip) return;
    // Clearing the shared pause flag also resumes the one-shots, so their paused voices must be
    // set going again here.
    if (_paused) PauseVoices(false);
    _playing = true;
    _paused = false;
    _time = 0.0f;
    _startVoice = true;
    ++_playCount;
}

void AudioSource::PlayOneShot(const AudioClip *clip) {
    if (!clip) return;
    if (_paused) PauseVoices(false);
    _paused = false;
    // the oldest shot gives way when all voices are busy
    OneShot *slot = &_oneShots[0];
    // A free slot wins at once; otherwise the largest elapsed time does. With eight busy slots
    // whose longest time is 1.2 s, that one is replaced.
    for (OneShot &shot : _oneShots) {
        if (!shot.clip) {
            slot = &shot;
            break;
        }
        if (shot.time > slot->time) slot = &shot;
    }
    slot->clip = clip;
    slot->time = 0.0f;
    slot->start = true; // keeps its voice, if any, for the restart
}

void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _time = 0.0f;
    // Must come before the fill, which would wipe the one-shots' voice indices while the device
    // still counts those voices as busy.
    ReleaseAllVoices();
    _oneShots.fill({});
}

void AudioSource::Pause() {
    if (!_paused) PauseVoices(true);
    _paused = true;
}

void AudioSource::UnPause() {
    if (_paused) PauseVoices(false);
    _paused = false;
}

std::size_t AudioSource::OneShotsPlaying() const {
    std::size_t count = 0;
    for (const OneShot &shot : _oneShots) count += shot.clip ? 1 : 0;
    return count;
}

// ---- device voices

void AudioSource::LateUpdate() {
    AudioDevice *device = LiveDevice();
    if (!device || _paused) return;
    // The second condition retries a clip that got no voice earlier; it then joins at the current
    // time, not from the beginning.
    if (_playing && _clip && (_startVoice || _voice == AudioDevice::kNoVoice)) {
        StartVoice(*device, _voice, *_clip, _loop, _time);
        _startVoice = false;
    } else if (_voice != AudioDevice::kNoVoice) {
        SyncVoice(device->VoiceSourceInternal(_voice), _loop);
    }
    for (OneShot &shot : _oneShots) {
        if (!shot.clip) continue;
        if (shot.start || shot.voice == AudioDevice::kNoVoice) {
            StartVoice(*device, shot.voice, *shot.clip, false, shot.time);
            shot.start = false;
        } else {
            SyncVoice(device->VoiceSourceInternal(shot.voice), false);
        }
    }
}

AudioDevice *AudioSource::LiveDevice() {
    AudioDevice *device = AudioDevice::Current();
    const std::uint32_t epoch = device ? device->Epoch() : 0;
    if (epoch == _voiceEpoch) return device;
    // voices of a closed device went with it
    _voiceEpoch = epoch;
    _voice = AudioDevice::kNoVoice;
    for (OneShot &shot : _oneShots) shot.voice = AudioDevice::kNoVoice;
    return device;
}

void AudioSource::StartVoice(AudioDevice &device, int &voice, const AudioClip &clip, bool looping, float offset) {
    const unsigned buffer = device.BufferInternal(clip);
    if (!buffer) {
        ReleaseVoice(voice);
        return;
    }
    if (voice == AudioDevice::kNoVoice) voice = device.AcquireVoiceInternal();
    if (voice == AudioDevice::kNoVoice) return; // all busy: tried again next frame
    const ALuint source = device.VoiceSourceInternal(voice);
    // OpenAL refuses a new AL_BUFFER on a source that is playing or paused, and a restarted
    // one-shot may still be sounding here.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    SyncVoice(source, looping);
    if (offset > 0.0f && offset < clip.Length()) alSourcef(source, AL_SEC_OFFSET, offset);
    alSourcePlay(source);
}

void AudioSource::SyncVoice(unsigned source, bool looping) const {
    // Read again every unpaused frame, so mixer changes reach voices already sounding: volume 0.5
    // through a group gain of 0.1 gives 0.05.
    const float gain = _volume * (_group ? _group->Gain() : 1.0f);
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, _pitch);
    alSourcei(source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_REFERENCE_DISTANCE, _minDistance);
    alSourcef(source, AL_MAX_DISTANCE, _maxDistance);
    if (_spatial) {
        const auto position = AudioDevice::ToDeviceSpace(GetTransform()->Position());
        alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
        alSourcefv(source, AL_POSITION, position.data());
    } else {
        // Position zero relative to the listener keeps the sound at the ears wherever the listener
        // moves.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    }
}

void AudioSource::ReleaseVoice(int &voice, bool letItFinish) {
    if (voice == AudioDevice::kNoVoice) return;
    // LiveDevice may itself reset the index that `voice` refers to, hence the second check against
    // kNoVoice.
    if (AudioDevice *device = LiveDevice(); device && voice != AudioDevice::kNoVoice) {
        if (letItFinish)
            device->FinishVoiceInternal(voice);
        else
            device->ReleaseVoiceInternal(voice);
    }
    voice = AudioDevice::kNoVoice;
}

void AudioSource::ReleaseAllVoices() {
    ReleaseVoice(_voice);
    for (OneShot &shot : _oneShots) ReleaseVoice(shot.voice);
}

void AudioSource::PauseVoices(bool paused) {
    AudioDevice *device = LiveDevice();
    if (!device) return;
    auto apply = [&](int voice) {
        if (voice == AudioDevice::kNoVoice) return;
        const ALuint source = device->VoiceSourceInternal(voice);
        if (paused) {
            alSourcePause(source);
            return;
        }
        // Playing a stopped source would start it over from the beginning, so only those still in
        // the paused state are resumed.
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state == AL_PAUSED) alSourcePlay(source); // a voice that played out meanwhile stays put
    };
    apply(_voice);
    for (const OneShot &shot : _oneShots) apply(shot.voice);
}

} // namespace Engine
