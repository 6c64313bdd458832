#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine {

// A sound in memory: mono 32-bit float samples. Sounds are generated in
// code, so a clip is made from its samples. While an audio device is open it
// keeps one buffer per clip; a clip that is destroyed or reassigned drops it.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int sampleRate = 44100)
        : _name(std::move(name)), _samples(std::move(samples)), _sampleRate(sampleRate > 0 ? sampleRate : 44100) {}
    AudioClip(const AudioClip &) = default;
    AudioClip(AudioClip &&other) noexcept;
    AudioClip &operator=(const AudioClip &other);
    AudioClip &operator=(AudioClip &&other) noexcept;
    ~AudioClip();

    const std::string &Name() const { return _name; }
    const std::vector<float> &Samples() const { return _samples; }
    int SampleRate() const { return _sampleRate; }
    float Length() const { return static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate); }

private:
    void ForgetUpload() const;

    std::string _name;
    std::vector<float> _samples;
    int _sampleRate;
};

} // namespace Engine
