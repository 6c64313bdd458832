#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class Slider;
class Text;
class Toggle;
} // namespace Engine

namespace Quorv::Zindar::UI {

// The graphics part of the settings: a slider of the quality level in whole
// steps (its range is authored) and the post-processing switch. Both act on
// the graphics manager as they change.
class GraphicControl : public Engine::Behaviour {
public:
    // authored; `levelName`, when given, shows the level's name
    void SetParts(Engine::Slider *slider, Engine::Toggle *toggle, Engine::Text *levelName = nullptr) {
        _slider = slider;
        _toggle = toggle;
        _levelName = levelName;
    }

    bool PostProcessEnabled() const;
    void SetPostProcessEnabled(bool enabled);
    // Read: the slider's value cut toward zero; write: the slider takes the level.
    int QualityLevel() const;
    void SetQualityLevel(int level);

    // Bound to the slider and the switch.
    void OnQualityValueChanged(float value);
    void OnPostProcessValueChanged(bool value);

    Engine::Slider *GetSlider() const { return _slider; }
    Engine::Toggle *GetToggle() const { return _toggle; }

private:
    void ShowLevelName(int level);

    Engine::Slider *_slider = nullptr;
    Engine::Toggle *_toggle = nullptr;
    Engine::Text *_levelName = nullptr;
};

} // namespace Quorv::Zindar::UI
