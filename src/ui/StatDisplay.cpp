/*
 * Passes a stat's integer maximum and value to the slider as floats; without a slider, nothing
 * happens.
 */
#include "ui/StatDisplay.h"

#include "engine/ui/Slider.h"

namespace Quorv::Zindar::UI {

void StatDisplay::SetMaxValue(int maxValue) {
    if (_slider) _slider->SetMaxValue(static_cast<float>(maxValue));
}

void StatDisplay::SetValue(int value) {
    if (_slider) _slider->SetValue(static_cast<float>(value));
}

} // namespace Quorv::Zindar::UI
