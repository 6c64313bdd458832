#include "ui/StatDisplay.h"

#include "uikit/SlicedFilledImageSlider.h"

namespace Quorv::Zindar::UI {

void StatDisplay::SetMaxValue(int maxValue) {
    if (!_slider) return;
    _slider->SetMaxValue(static_cast<float>(maxValue));
    _slider->SetValue(_slider->Value()); // the bar follows its new range
}

void StatDisplay::SetValue(int value) {
    if (_slider) _slider->SetValue(static_cast<float>(value));
}

} // namespace Quorv::Zindar::UI
