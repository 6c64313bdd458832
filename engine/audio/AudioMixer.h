#pragma once

#include <map>
#include <string>

namespace Engine {

// Named float parameters in decibels; -infinity is silence.
class AudioMixer {
public:
    bool SetFloat(const std::string &name, float value);
    bool GetFloat(const std::string &name, float &value) const;
    void AddParameter(const std::string &name, float initialDecibels = 0.0f) { _parameters[name] = initialDecibels; }

private:
    std::map<std::string, float> _parameters;
};

} // namespace Engine
