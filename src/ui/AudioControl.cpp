#include "ui/AudioControl.h"

#include "engine/ui/Slider.h"

namespace Quorv::Zindar::UI {

float AudioControl::Value() const { return _slider ? _slider->Value() : 0.0f; }

void AudioControl::SetValue(float value) {
    if (_slider) _slider->SetValue(value);
}

void AudioControl::OnChannelValueChanged(float volume) {
    if (!_channelEnabled) return;
    _channelValue = volume;
    if (_onValueChanged) _onValueChanged(volume);
}

void AudioControl::OnChannelToggled(bool value) {
    if (!_slider) return;
    if (value) {
        _channelEnabled = true;
        _slider->SetInteractable(true);
        // reported while the channel is on, so the volume reaches the mix
        _slider->SetValue(_channelValue);
        return;
    }
    const float volume = _slider->Value();
    // still on here: the minimum reaches the mix and briefly becomes the remembered value
    _slider->SetValue(_slider->MinValue());
    _channelEnabled = false;
    _slider->SetInteractable(false);
    _channelValue = volume;
}

} // namespace Quorv::Zindar::UI
