/*
 * Merges keys, pad and touch into one state and passes the result to the reader as calls. In a
 * frame, ApplyKeys may steer first and StepTouchStick then decides whether that steering stands.
 * Drift is combined from two flags, so letting go of one source does not end a drift the other
 * still holds.
 */
#include "engine/input/ControlsRouter.h"

#include "engine/input/InputState.h"

namespace Engine {

const MatchControls &ControlsRouter::ReadKeys(const InputState &state, float cameraYaw) {
    _state.keys = MatchControls::Read(state, cameraYaw);
    return _state.keys;
}

void ControlsRouter::ApplyKeys(const MatchControls &keys, float frameSeconds) {
    _state.keys = keys;
    if (!_reader || !_reader->Driving()) {
        ReleaseKeys();
        return;
    }
    if (!_reader->TouchStickHeld()) {
        _reader->Steer(keys.move);
        _state.keysSteered = true;
    }
    // Only a change is passed on. After OnTargetSet clears the flag, a key still held counts as a
    // change and starts the drift again.
    if (keys.drift.held != _state.keyDrift) {
        _state.keyDrift = keys.drift.held;
        UpdateDrift();
    }
    if (keys.defaultSkill.pressed) _reader->UseDefaultSkill();
    if (keys.drop.pressed) _reader->DropCurrentSkill();
    ApplyPickupKey(keys.pickupSkill.held, frameSeconds);
}

// The press frame adds no time. With frames of 0.125 s the timer reads 0, 0.125, 0.25, 0.375, so
// use begins on the fourth frame; letting go before that is a tap and uses it once.
void ControlsRouter::ApplyPickupKey(bool held, float frameSeconds) {
    if (held) {
        if (_state.pickupKeyHeld) _state.pickupKeyHeldFor += frameSeconds;
        _state.pickupKeyHeld = true;
        if (_state.pickupKeyHeldFor >= kKeyHoldThreshold) _reader->UseCurrentSkill();
        return;
    }
    if (!_state.pickupKeyHeld) return;
    // let go before the hold began: a tap
    if (_state.pickupKeyHeldFor < kKeyHoldThreshold) _reader->UseCurrentSkill();
    _state.pickupKeyHeld = false;
    _state.pickupKeyHeldFor = 0.0f;
}

void ControlsRouter::StepTouchStick(glm::vec2 input, bool held) {
    _state.touchStick = input;
    _state.touchStickHeld = held;
    // the keys steered this frame and no finger took over: their steering stands
    const bool keysSteered = _state.keysSteered;
    // Cleared at each step, so the keys must steer again before the next one to keep their
    // precedence.
    _state.keysSteered = false;
    if (!_reader || (!held && keysSteered)) return;
    _reader->Steer(input);
}

void ControlsRouter::SetTouchDrift(bool down) {
    _state.touchDrift = down;
    UpdateDrift();
}

void ControlsRouter::TapTouchButton(TouchButton button) {
    if (!_reader) return;
    switch (button) {
    case TouchButton::DefaultSkill:
        _reader->UseDefaultSkill();
        break;
    case TouchButton::PickupSkill:
        _reader->UseCurrentSkill();
        break;
    case TouchButton::Drop:
        _reader->DropCurrentSkill();
        break;
    }
}

void ControlsRouter::UpdateDrift() {
    if (_reader) _reader->SetDrifting(_state.Drifting());
}

void ControlsRouter::OnTargetSet(bool anotherPawn) {
    _state.touchDrift = false;
    _state.keyDrift = false;
    if (anotherPawn) ReleaseKeys();
}

void ControlsRouter::ReleaseAll() {
    // The flags are cleared before UpdateDrift, which would otherwise send the old drift again.
    if (_state.Drifting()) {
        _state.touchDrift = false;
        _state.keyDrift = false;
        UpdateDrift();
    }
    ReleaseKeys();
}

void ControlsRouter::ReleaseKeys() {
    _state.keysSteered = false;
    _state.pickupKeyHeld = false;
    _state.pickupKeyHeldFor = 0.0f;
}

} // namespace Engine
