/*
 * Links the quality slider and the post-processing switch to the graphics manager. The widgets
 * hold the state: getters read them and setters write to them, while the change handlers pass new
 * values on to the manager if there is one.
 */
#include "ui/GraphicControl.h"

#include "engine/render/QualitySettings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "fx/GraphicsManager.h"

namespace Quorv::Zindar::UI {

bool GraphicControl::PostProcessEnabled() const { return _toggle && _toggle->IsOn(); }

void GraphicControl::SetPostProcessEnabled(bool enabled) {
    if (_toggle) _toggle->SetIsOn(enabled);
}

// A slider at 2.9 reads as level 2; with no slider the level is 0.
int GraphicControl::QualityLevel() const { return _slider ? static_cast<int>(_slider->Value()) : 0; }

void GraphicControl::SetQualityLevel(int level) {
    if (!_slider) return;
    _slider->SetValue(static_cast<float>(level));
    // Reads the level back, so the name matches what the slider holds even if that differs from
    // the argument.
    ShowLevelName(QualityLevel()); // also when the slider already stood there
}

void GraphicControl::OnQualityValueChanged(float value) {
    const int level = static_cast<int>(value);
    ShowLevelName(level);
    if (Managers::GraphicsManager *graphics = Managers::GraphicsManager::Instance()) graphics->SetQualityLevel(level);
}

void GraphicControl::OnPostProcessValueChanged(bool value) {
    if (Managers::GraphicsManager *graphics = Managers::GraphicsManager::Instance())
        graphics->SetPostProcessEnabled(value);
}

void GraphicControl::ShowLevelName(int level) {
    if (_levelName) _levelName->SetText(Engine::QualitySettings::Preset(level).name);
}

} // namespace Quorv::Zindar::UI
