/*
 * Clamps a value between two bounds, given in either order, and passes its position between them
 * to the image as the fill.
 */
#include "uikit/SlicedFilledImageSlider.h"

#include "uikit/SlicedFilledImage.h"

#include <algorithm>

namespace Quorv::UIKit {

void SlicedFilledImageSlider::SetValue(float value) {
    const float low = std::min(_minValue, _maxValue), high = std::max(_minValue, _maxValue);
    _value = std::clamp(value, low, high);
    const float span = _maxValue - _minValue;
    // With a minimum of 10 and a maximum of 0, a value of 4 gives -6 / -10 = 0.6.
    const float fraction = span != 0.0f ? (_value - _minValue) / span : (value >= _maxValue ? 1.0f : 0.0f);
    if (_image) _image->SetFillAmount(fraction);
}

} // namespace Quorv::UIKit
