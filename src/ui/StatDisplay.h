#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class Slider;
}

namespace Quorv::Zindar::UI {

// One bar of a car's stats.
class StatDisplay : public Engine::Behaviour {
public:
    void SetMaxValue(int maxValue);
    void SetValue(int value);

    void SetSlider(Engine::Slider *slider) { _slider = slider; } // authored, with its range
    Engine::Slider *GetSlider() const { return _slider; }

private:
    Engine::Slider *_slider = nullptr;
};

} // namespace Quorv::Zindar::UI
