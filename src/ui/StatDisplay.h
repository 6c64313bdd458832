#pragma once

#include "engine/core/Behaviour.h"

namespace Quorv::UIKit {
class SlicedFilledImageSlider;
}

namespace Quorv::Zindar::UI {

// One bar of a car's stats, a sliced bar that fills from its left end.
class StatDisplay : public Engine::Behaviour {
public:
    void SetMaxValue(int maxValue);
    void SetValue(int value);

    void SetSlider(UIKit::SlicedFilledImageSlider *slider) { _slider = slider; } // authored, with its range
    UIKit::SlicedFilledImageSlider *GetSlider() const { return _slider; }

private:
    UIKit::SlicedFilledImageSlider *_slider = nullptr;
};

} // namespace Quorv::Zindar::UI
