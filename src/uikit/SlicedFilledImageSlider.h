#pragma once

#include "engine/core/Behaviour.h"

namespace Quorv::UIKit {

class SlicedFilledImage;

// Shows a value between two bounds as the fill of a sliced image: the
// bounds map onto an empty and a full bar, values outside them are held at
// the nearer one.
class SlicedFilledImageSlider : public Engine::Behaviour {
public:
    void SetImage(SlicedFilledImage *image) { _image = image; } // authored
    SlicedFilledImage *Image() const { return _image; }

    void SetMaxValue(float maxValue) { _maxValue = maxValue; }
    void SetMinValue(float minValue) { _minValue = minValue; }
    float MaxValue() const { return _maxValue; }
    float MinValue() const { return _minValue; }
    // Bounds that meet show a full bar from them on and an empty one below.
    void SetValue(float value);
    float Value() const { return _value; } // the last value shown, held within the bounds

private:
    SlicedFilledImage *_image = nullptr;
    float _maxValue = 1.0f;
    float _minValue = 0.0f;
    float _value = 0.0f;
};

} // namespace Quorv::UIKit
