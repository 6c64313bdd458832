/*
 * Replays scripted input into an InputState. Each helper builds one InputEvent and pushes it onto
 * the queue, where it waits without effect until Pump hands the events to Apply in the order they
 * were queued and then empties the queue. Apply calls the matching InputState setter, so a script
 * goes through the same entry points as a real device. Some event fields serve several types, so a
 * helper and its case in Apply must agree on what each field carries.
 */
#include "engine/input/ScriptedInputBackend.h"

namespace Engine {

namespace {

// The other fields keep InputEvent's defaults, so a helper sets just what its case in Apply reads.
InputEvent Make(InputEvent::Type type) {
    InputEvent event;
    event.type = type;
    return event;
}

} // namespace

void ScriptedInputBackend::KeyDown(Key key) {
    InputEvent event = Make(InputEvent::Type::Key);
    event.key = key;
    event.down = true;
    Push(event);
}

// Leaves down at its default, which has to be false for this to act as a release. Queued together
// with KeyDown before one Pump, it makes a tap: pressed and released both show in that frame.
void ScriptedInputBackend::KeyUp(Key key) {
    InputEvent event = Make(InputEvent::Type::Key);
    event.key = key;
    Push(event);
}

void ScriptedInputBackend::MouseMove(glm::vec2 position) {
    InputEvent event = Make(InputEvent::Type::MouseMove);
    event.position = position;
    Push(event);
}

// The parameter type needs its namespace because inside the class the plain name means this
// method.
void ScriptedInputBackend::MouseButton(Engine::MouseButton button, bool down) {
    InputEvent event = Make(InputEvent::Type::MouseButton);
    event.mouseButton = button;
    event.down = down;
    Push(event);
}

// The amount travels in the position field; Apply passes it on as a wheel movement, not a place.
void ScriptedInputBackend::MouseWheel(glm::vec2 amount) {
    InputEvent event = Make(InputEvent::Type::MouseWheel);
    event.position = amount;
    Push(event);
}

void ScriptedInputBackend::TouchDown(std::int64_t fingerId, glm::vec2 position) {
    InputEvent event = Make(InputEvent::Type::TouchDown);
    event.id = fingerId;
    event.position = position;
    Push(event);
}

void ScriptedInputBackend::TouchMove(std::int64_t fingerId, glm::vec2 position) {
    InputEvent event = Make(InputEvent::Type::TouchMove);
    event.id = fingerId;
    event.position = position;
    Push(event);
}

void ScriptedInputBackend::TouchUp(std::int64_t fingerId, glm::vec2 position) {
    InputEvent event = Make(InputEvent::Type::TouchUp);
    event.id = fingerId;
    event.position = position;
    Push(event);
}

void ScriptedInputBackend::Text(std::string_view utf8) {
    InputEvent event = Make(InputEvent::Type::Text);
    event.text = utf8;
    Push(event);
}

void ScriptedInputBackend::PadAdded(int instanceId) {
    InputEvent event = Make(InputEvent::Type::PadAdded);
    event.id = instanceId;
    Push(event);
}

void ScriptedInputBackend::PadRemoved(int instanceId) {
    InputEvent event = Make(InputEvent::Type::PadRemoved);
    event.id = instanceId;
    Push(event);
}

void ScriptedInputBackend::PadButton(int instanceId, GamepadButton button, bool down) {
    InputEvent event = Make(InputEvent::Type::PadButton);
    event.id = instanceId;
    event.padButton = button;
    event.down = down;
    Push(event);
}

void ScriptedInputBackend::PadAxis(int instanceId, GamepadAxis axis, float value) {
    InputEvent event = Make(InputEvent::Type::PadAxis);
    event.id = instanceId;
    event.padAxis = axis;
    event.value = value;
    Push(event);
}

void ScriptedInputBackend::Quit() { Push(Make(InputEvent::Type::Quit)); }

// The size travels as floats in position and is cast back in Apply. Whole numbers up to 16777216
// survive that unchanged, so window sizes come through exact.
void ScriptedInputBackend::Resize(glm::ivec2 size) {
    InputEvent event = Make(InputEvent::Type::Resize);
    event.position = glm::vec2(size);
    Push(event);
}

// Reuses down for the focus state: true means gained, false means lost.
void ScriptedInputBackend::Focus(bool gained) {
    InputEvent event = Make(InputEvent::Type::Focus);
    event.down = gained;
    Push(event);
}

// Clearing after the loop delivers each event once. Apply is static and cannot reach the queue, so
// it does not grow while being walked.
void ScriptedInputBackend::Pump(InputState &state) {
    for (const InputEvent &event : _queue) Apply(state, event);
    _queue.clear();
}

void ScriptedInputBackend::Apply(InputState &state, const InputEvent &event) {
    // Pad ids are ints, so they are narrowed here for the pad cases; the touch cases use event.id
    // itself to keep the full finger id.
    const int padId = static_cast<int>(event.id);
    switch (event.type) {
    case InputEvent::Type::Key:
        state.SetKeyInternal(event.key, event.down);
        break;
    case InputEvent::Type::MouseMove:
        state.SetMousePositionInternal(event.position);
        break;
    case InputEvent::Type::MouseButton:
        state.SetMouseButtonInternal(event.mouseButton, event.down);
        break;
    case InputEvent::Type::MouseWheel:
        state.AddMouseWheelInternal(event.position);
        break;
    case InputEvent::Type::TouchDown:
        state.TouchDownInternal(event.id, event.position);
        break;
    case InputEvent::Type::TouchMove:
        state.TouchMoveInternal(event.id, event.position);
        break;
    case InputEvent::Type::TouchUp:
        state.TouchUpInternal(event.id, event.position);
        break;
    case InputEvent::Type::Text:
        state.AppendTextInternal(event.text);
        break;
    case InputEvent::Type::PadAdded:
        // The result is dropped, so a pad that is already listed or finds the list full is refused
        // without a message.
        state.AddPadInternal(padId);
        break;
    case InputEvent::Type::PadRemoved:
        state.RemovePadInternal(padId);
        break;
    case InputEvent::Type::PadButton:
        state.SetPadButtonInternal(padId, event.padButton, event.down);
        break;
    case InputEvent::Type::PadAxis:
        state.SetPadAxisInternal(padId, event.padAxis, event.value);
        break;
    case InputEvent::Type::Quit:
        state.RequestQuitInternal();
        break;
    case InputEvent::Type::Resize:
        state.ResizeInternal(glm::ivec2(event.position));
        break;
    case InputEvent::Type::Focus:
        state.SetFocusInternal(event.down);
        break;
    }
}

} // namespace Engine
