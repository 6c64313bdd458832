/*
 * Turns named decibel parameters into linear gains for a tree of groups. SetFloat writes the very
 * value a group's pointer refers to, so the next Gain call picks it up without the group being
 * told.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Log.h"

#include <cmath>

namespace Engine {

float AudioMixerGroup::Gain() const {
    const float own = AudioMixer::DecibelsToGain(*_decibels);
    return _parent ? own * _parent->Gain() : own;
}

bool AudioMixer::SetFloat(const std::string &name, float value) {
    auto it = _parameters.find(name);
    if (it == _parameters.end()) {
        Log::Warn("AudioMixer: no parameter '{}'; add it to the mixer", name);
        return false;
    }
    it->second = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string &name, float &value) const {
    auto it = _parameters.find(name);
    if (it == _parameters.end()) return false;
    value = it->second;
    return true;
}

AudioMixerGroup *AudioMixer::AddGroup(const std::string &name, const std::string &parameter,
                                      const AudioMixerGroup *parent) {
    if (AudioMixerGroup *existing = FindGroup(name)) return existing;
    // A parameter that already exists keeps its value, so groups naming the same one share a
    // level.
    const float *decibels = &_parameters.try_emplace(parameter, 0.0f).first->second;
    _groups.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(name, decibels, parent)));
    return _groups.back().get();
}

AudioMixerGroup *AudioMixer::FindGroup(const std::string &name) const {
    for (const auto &group : _groups)
        if (group->Name() == name) return group.get();
    return nullptr;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // Written as a negation because NaN fails every comparison and so ends here instead of
    // reaching pow.
    if (!(decibels > kSilenceDecibels)) return 0.0f;
    if (decibels > kMaximumDecibels) decibels = kMaximumDecibels;
    // For example, -20 dB gives 0.1 and the 20 dB cap gives 10.
    return std::pow(10.0f, decibels / 20.0f);
}

} // namespace Engine
