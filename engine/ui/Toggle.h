#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Graphic;

// An on/off switch flipped by a click; its checkmark graphic is enabled while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on); // raises OnValueChanged when it changes
    void SetIsOnWithoutNotify(bool on);
    Graphic *Checkmark() const { return _checkmark; }
    void SetCheckmark(Graphic *checkmark);
    Event<bool> &OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(const PointerEventData &data) override;

private:
    void ShowCheckmark();

    bool _isOn = false;
    Graphic *_checkmark = nullptr;
    Event<bool> _onValueChanged;
};

} // namespace Engine
