/*
 * Turns one finger's press, drag and lift into a steering vector. A press moves the base under the
 * finger and records that point in canvas units; each drag measures the finger's offset from it,
 * clamps it, and writes both the knob position and the input; the lift resets both. Awake captures
 * the resting position and colour that later resets and presses restore, so the parts have to be
 * authored before it runs.
 */
#include "ui/BaseJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

#include <glm/geometric.hpp>

namespace Quorv::Zindar::UI {

void BaseJoystick::SetAuthored(const Authored &authored) {
    _canvasRectTransform = authored.canvasRectTransform;
    _joystickBase = authored.joystickBase;
    _stick = authored.stick;
    _dragRadius = authored.dragRadius;
    _idleColor = authored.idleColor;
    // The negated test also catches NaN. OnDrag divides by this value, so it must stay above zero.
    if (!(_dragRadius > 0.0f)) {
        Engine::Log::Warn("joystick '{}': drag radius {} must be above 0; using 0.5", GetGameObject()->Name(),
                          authored.dragRadius);
        _dragRadius = 0.5f;
    }
}

void BaseJoystick::Awake() {
    if (!_joystickBase || !_stick || !_canvasRectTransform) {
        Engine::Log::Warn("joystick '{}' lacks its canvas, base or knob; author all three or it will not steer",
                          GetGameObject()->Name());
        return;
    }
    _joystickBaseImage = _joystickBase->GetComponent<Engine::Image>();
    if (_joystickBaseImage) _joystickBaseOriginalColor = _joystickBaseImage->Color();
    _joystickBaseOriginalPosition = _joystickBase->AnchoredPosition();
}

void BaseJoystick::Start() {
    if (_joystickBase) _joystickSizeDeltaHalf = _joystickBase->Size() * 0.5f;
}

void BaseJoystick::OnEnable() { ResetJoystick(); }

// Forgetting the touch matters because OnPointerDown refuses a press while _touched is set. The
// visuals are put back by OnEnable.
void BaseJoystick::OnDisable() {
    _touched = false;
    _input = glm::vec2(0.0f);
}

void BaseJoystick::ResetJoystick() {
    _touched = false;
    _input = glm::vec2(0.0f);
    if (!_joystickBase || !_stick) return;
    _stick->GetGameObject()->SetActive(false);
    _joystickBase->SetAnchoredPosition(_joystickBaseOriginalPosition);
    if (_joystickBaseImage) _joystickBaseImage->SetColor(_idleColor);
    _stick->SetAnchoredPosition(glm::vec2(0.0f));
}

glm::vec2 BaseJoystick::CanvasSize() const {
    return _canvasRectTransform ? _canvasRectTransform->Size() : glm::vec2(0.0f);
}

glm::vec2 BaseJoystick::ScreenToCanvas(glm::vec2 windowPoint) const {
    const glm::vec2 screen = Engine::UiScreen::WindowSize();
    if (screen.x <= 0.0f || screen.y <= 0.0f) return glm::vec2(0.0f);
    const glm::vec2 canvas = CanvasSize();
    // In a 1000 by 500 window with a 2000 by 1000 canvas, the point (250, 100) becomes (500, 800).
    return {canvas.x * windowPoint.x / screen.x, canvas.y * (screen.y - windowPoint.y) / screen.y};
}

void BaseJoystick::MoveBaseTo(glm::vec2 windowPoint) {
    Engine::RectTransform *parent = _joystickBase->ParentRect();
    glm::vec2 local{0.0f};
    if (!parent || !parent->WindowToLocal(windowPoint, local)) return;
    // anchored positions count from the anchors' reference point, not the parent's pivot
    const Engine::UiRect area = parent->LocalRect();
    // With a parent spanning -100 to 100 and both anchors at 0, the reference point is -100, so a
    // local 20 becomes an anchored 120.
    const glm::vec2 low = area.min + _joystickBase->AnchorMin() * area.size;
    const glm::vec2 high = area.min + _joystickBase->AnchorMax() * area.size;
    _joystickBase->SetAnchoredPosition(local - (low + (high - low) * _joystickBase->Pivot()));
}

void BaseJoystick::OnPointerDown(const Engine::PointerEventData &data) {
    if (_touched || !_joystickBase || !_stick) return;
    _touched = true;
    _pointerId = data.pointerId;
    _stick->GetGameObject()->SetActive(true);
    if (_joystickBaseImage) _joystickBaseImage->SetColor(_joystickBaseOriginalColor);
    MoveBaseTo(data.position);
    _joystickPosition = ScreenToCanvas(data.position);
    _joystickBase->GetGameObject()->SetActive(true);
}

void BaseJoystick::OnDrag(const Engine::PointerEventData &data) {
    if (!_touched || data.pointerId != _pointerId) return;
    // Both halves are divisors below, and they stay zero until Start has measured the base.
    if (_joystickSizeDeltaHalf.x <= 0.0f || _joystickSizeDeltaHalf.y <= 0.0f) return;
    glm::vec2 d = ScreenToCanvas(data.position) - _joystickPosition;
    const float limit = _dragRadius * _joystickSizeDeltaHalf.x;
    const float length = glm::length(d);
    // With a half width of 100 and a drag radius of 0.5 the limit is 50: an offset of (60, 80) has
    // length 100 and shrinks to (30, 40), which on a round base gives the input (0.6, 0.8).
    if (length > limit) d *= limit / length;
    _stick->SetAnchoredPosition(d);
    _input = {d.x / _joystickSizeDeltaHalf.x / _dragRadius, d.y / _joystickSizeDeltaHalf.y / _dragRadius};
}

void BaseJoystick::OnPointerUp(const Engine::PointerEventData &data) {
    if (!_touched || data.pointerId != _pointerId) return;
    ResetJoystick();
}

} // namespace Quorv::Zindar::UI
