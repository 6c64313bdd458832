#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"

namespace Engine {

// The device keys buffers by clip address: new samples at the same address
// must not play the old buffer.
AudioClip &AudioClip::operator=(const AudioClip &other) {
    if (this == &other) return *this;
    ForgetUpload();
    _name = other._name;
    _samples = other._samples;
    _sampleRate = other._sampleRate;
    return *this;
}

AudioClip::AudioClip(AudioClip &&other) noexcept
    : _name(std::move(other._name)), _samples(std::move(other._samples)), _sampleRate(other._sampleRate) {
    other.ForgetUpload();
}

AudioClip &AudioClip::operator=(AudioClip &&other) noexcept {
    if (this == &other) return *this;
    ForgetUpload();
    other.ForgetUpload();
    _name = std::move(other._name);
    _samples = std::move(other._samples);
    _sampleRate = other._sampleRate;
    return *this;
}

AudioClip::~AudioClip() { ForgetUpload(); }

void AudioClip::ForgetUpload() const {
    if (AudioDevice *device = AudioDevice::Current()) device->ForgetClipInternal(this);
}

} // namespace Engine
