#include "ui/ControlsPointerTrigger.h"

#include "engine/ui/PointerEventData.h"

namespace Quorv::Zindar::UI {

void ControlsPointerTrigger::OnPointerDown(const Engine::PointerEventData &data) {
    if (_held) return; // a second finger on a held button changes nothing
    _held = true;
    _pointerId = data.pointerId;
    _onPointerDown.Raise();
}

void ControlsPointerTrigger::OnPointerUp(const Engine::PointerEventData &data) {
    if (!_held || data.pointerId != _pointerId) return;
    _held = false;
    _onPointerUp.Raise();
}

} // namespace Quorv::Zindar::UI
