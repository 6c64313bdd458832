/*
 * Changes of state pass through SetIsOnWithoutNotify, which stores the value and then updates the
 * checkmark; SetIsOn raises the event last, so listeners find both already up to date.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    _onValueChanged.Raise(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowCheckmark();
}

void Toggle::SetCheckmark(Graphic *checkmark) {
    _checkmark = checkmark;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (_checkmark) _checkmark->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(const PointerEventData &) {
    if (!IsInteractable() || !IsActiveAndEnabled()) return;
    SetIsOn(!_isOn);
}

} // namespace Engine
