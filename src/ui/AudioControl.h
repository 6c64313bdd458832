#pragma once

#include "engine/core/Behaviour.h"

#include <functional>

namespace Engine {
class Slider;
}

namespace Quorv::Zindar::UI {

// One audio channel of the settings: a volume slider (linear gain; its range
// is authored) and an on/off switch. Switching the channel off moves the
// slider to its minimum, so the channel is silent, and remembers the volume;
// switching it on again brings that volume back. The switch and the
// remembered volume live as long as the control, across openings of its window.
class AudioControl : public Engine::Behaviour {
public:
    void SetSlider(Engine::Slider *slider) { _slider = slider; } // authored

    // The slider's value; writing moves the slider, which reports it like a user's move.
    float Value() const;
    void SetValue(float value);
    // Receives every accepted volume; replaces the one before.
    void SetOnValueChanged(std::function<void(float)> onValueChanged) { _onValueChanged = std::move(onValueChanged); }

    // Bound to the slider's change notification: passed on only while the channel is on.
    void OnChannelValueChanged(float volume);
    // Bound to the switch.
    void OnChannelToggled(bool value);

    bool ChannelEnabled() const { return _channelEnabled; }
    float ChannelValue() const { return _channelValue; }
    Engine::Slider *GetSlider() const { return _slider; }

private:
    Engine::Slider *_slider = nullptr;
    bool _channelEnabled = true;
    float _channelValue = 0.0f; // the volume to come back to when switched on again
    std::function<void(float)> _onValueChanged;
};

} // namespace Quorv::Zindar::UI
