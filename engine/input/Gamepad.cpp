/*
 * Turns raw axis and button reports into held state, per-frame edges and dead-zoned readings. Raw
 * values are stored and the dead zones applied on reading, so RawAxis stays exact. Edges pile up
 * until ClearEdges, which has to run before a new frame's reports.
 */
#include "engine/input/Gamepad.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Engine {

namespace {

// Radial, so a diagonal is not cut harder than a straight push.
glm::vec2 ApplyStickDeadZone(glm::vec2 raw) {
    const float length = glm::length(raw);
    if (length <= Gamepad::kStickDeadZone) return glm::vec2(0.0f);
    // A length of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. Corners can exceed length 1, hence the cap;
    // the early return also keeps a zero length out of the division below.
    const float scaled = std::min((length - Gamepad::kStickDeadZone) / (1.0f - Gamepad::kStickDeadZone), 1.0f);
    return raw * (scaled / length);
}

float ApplyTriggerDeadZone(float raw) {
    if (raw <= Gamepad::kTriggerDeadZone) return 0.0f;
    return std::min((raw - Gamepad::kTriggerDeadZone) / (1.0f - Gamepad::kTriggerDeadZone), 1.0f);
}

} // namespace

glm::vec2 Gamepad::LeftStick() const {
    return ApplyStickDeadZone({RawAxis(GamepadAxis::LeftX), RawAxis(GamepadAxis::LeftY)});
}

glm::vec2 Gamepad::RightStick() const {
    return ApplyStickDeadZone({RawAxis(GamepadAxis::RightX), RawAxis(GamepadAxis::RightY)});
}

float Gamepad::LeftTrigger() const { return ApplyTriggerDeadZone(RawAxis(GamepadAxis::LeftTrigger)); }

float Gamepad::RightTrigger() const { return ApplyTriggerDeadZone(RawAxis(GamepadAxis::RightTrigger)); }

void Gamepad::SetButton(GamepadButton button, bool down) {
    const int i = Index(button);
    if (_down[i] == down) return; // a repeated report is no new edge
    _down[i] = down;
    if (down)
        _pressed[i] = true;
    else
        _released[i] = true;
}

void Gamepad::SetAxis(GamepadAxis axis, float value) {
    const bool left = axis == GamepadAxis::LeftTrigger;
    const bool trigger = left || axis == GamepadAxis::RightTrigger;
    value = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
    _axes[static_cast<int>(axis)] = value;
    // Compares the raw travel, and SetButton drops repeats, so a trigger wavering above the
    // threshold presses once.
    if (trigger) SetButton(left ? GamepadButton::LeftTrigger : GamepadButton::RightTrigger, value >= kTriggerButton);
}

void Gamepad::ClearEdges() {
    _pressed.reset();
    _released.reset();
}

void Gamepad::ReleaseAll() {
    // Must come before the reset, which forgets what was held.
    _released |= _down;
    _down.reset();
    _axes.fill(0.0f);
}

} // namespace Engine
