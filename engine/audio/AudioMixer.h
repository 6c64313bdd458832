#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class AudioMixer;

// A bus that sources play through. Its gain is its own parameter times its
// parent's gain, so a master group above effects and music scales both.
class AudioMixerGroup {
public:
    const std::string &Name() const { return _name; }
    const AudioMixerGroup *Parent() const { return _parent; }
    float Gain() const; // linear, 0 … 10

private:
    friend class AudioMixer;
    AudioMixerGroup(std::string name, const float *decibels, const AudioMixerGroup *parent)
        : _name(std::move(name)), _decibels(decibels), _parent(parent) {}

    std::string _name;
    const float *_decibels; // the mixer's parameter, read live
    const AudioMixerGroup *_parent;
};

// Named float parameters in decibels; -infinity is silence. Groups read their
// parameter by pointer, so the mixer must outlive the sources routed to it.
class AudioMixer {
public:
    // At or below this level a group is silent (the scale's floor).
    static constexpr float kSilenceDecibels = -80.0f;
    static constexpr float kMaximumDecibels = 20.0f;

    AudioMixer() = default;
    AudioMixer(const AudioMixer &) = delete;
    AudioMixer &operator=(const AudioMixer &) = delete;
    AudioMixer(AudioMixer &&) = default;
    AudioMixer &operator=(AudioMixer &&) = default;

    bool SetFloat(const std::string &name, float value);
    bool GetFloat(const std::string &name, float &value) const;
    void AddParameter(const std::string &name, float initialDecibels = 0.0f) { _parameters[name] = initialDecibels; }

    // A group driven by `parameter` (added at 0 dB if missing). Names are
    // unique: adding an existing name answers the group already there.
    AudioMixerGroup *AddGroup(const std::string &name, const std::string &parameter,
                              const AudioMixerGroup *parent = nullptr);
    AudioMixerGroup *FindGroup(const std::string &name) const; // null when none

    // 20 log10 inverted; 0 at or below kSilenceDecibels (and for NaN).
    static float DecibelsToGain(float decibels);

private:
    std::map<std::string, float> _parameters; // map nodes never move, groups point into them
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
};

} // namespace Engine
