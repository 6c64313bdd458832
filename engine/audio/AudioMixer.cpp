#include "engine/audio/AudioMixer.h"

#include "engine/core/Log.h"

namespace Engine {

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

} // namespace Engine
