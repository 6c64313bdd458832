/*
 * Turns one frame's InputState into the driving controls of a match. Read picks one of two sticks
 * and keeps it both as given and turned by the camera yaw, then fills each button through
 * ReadButton, which feeds the edges of its keys and one pad button into a ButtonMerger. Nothing is
 * remembered between calls: the hold before the frame is worked out from the present hold and the
 * edges, so the state must already contain all of the frame's events.
 */
#include "engine/input/MatchControls.h"

#include "engine/input/InputState.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <initializer_list>

namespace Engine {

namespace {

struct SourceEdges {
    bool down = false;
    bool pressed = false;
    bool released = false;
};

// Held before this frame's events. Every change flips the hold once, so the
// flips undone from the present give the past (a tap inside the frame: up,
// pressed, released -> was up).
bool WasDown(const SourceEdges &edges) { return edges.down != (edges.pressed != edges.released); }

// Joins sources in any order. With Space held since an earlier frame and pad A going down now,
// _wasHeld is true and no press shows; if Space goes up while A stays down, _held is true and no
// release shows.
class ButtonMerger {
public:
    void Add(SourceEdges edges) {
        _held = _held || edges.down;
        _wasHeld = _wasHeld || WasDown(edges);
        _anyPressed = _anyPressed || edges.pressed;
        _anyReleased = _anyReleased || edges.released;
    }

    ControlButton Result() const {
        ControlButton button;
        button.held = _held;
        // A lone tap inside one frame leaves both holds false, so both edges show while held stays
        // false.
        button.pressed = _anyPressed && !_wasHeld;
        button.released = _anyReleased && !_held;
        return button;
    }

private:
    bool _held = false;
    bool _wasHeld = false;
    bool _anyPressed = false;
    bool _anyReleased = false;
};

SourceEdges KeyEdges(const InputState &state, Key key) {
    return {state.KeyDown(key), state.KeyPressed(key), state.KeyReleased(key)};
}

SourceEdges PadEdges(const Gamepad &pad, GamepadButton button) {
    return {pad.ButtonDown(button), pad.ButtonPressed(button), pad.ButtonReleased(button)};
}

ControlButton ReadButton(const InputState &state, std::initializer_list<Key> keys, GamepadButton padButton) {
    ButtonMerger merger;
    for (Key key : keys) merger.Add(KeyEdges(state, key));
    if (const Gamepad *pad = state.Pad()) merger.Add(PadEdges(*pad, padButton));
    return merger.Result();
}

// Two keys for the same direction count once, and opposite directions cancel to 0.
float Axis(const InputState &state, Key positive, Key positiveAlt, Key negative, Key negativeAlt) {
    const bool plus = state.KeyDown(positive) || state.KeyDown(positiveAlt);
    const bool minus = state.KeyDown(negative) || state.KeyDown(negativeAlt);
    return static_cast<float>(plus) - static_cast<float>(minus);
}

glm::vec2 KeyboardStick(const InputState &state) {
    const glm::vec2 stick(Axis(state, Key::D, Key::Right, Key::A, Key::Left),
                          Axis(state, Key::W, Key::Up, Key::S, Key::Down));
    const float length = glm::length(stick);
    // D and W give (1, 1) of length 1.41, scaled to about (0.71, 0.71). A zero stick takes the
    // other branch, so nothing is divided by 0.
    return length > 1.0f ? stick / length : stick; // a diagonal is no faster than straight
}

// At yaw 90 the forward stick (0, 1) becomes (1, 0), which is world +x. A rotation keeps the
// length.
glm::vec2 TurnByYaw(glm::vec2 stick, float yawDegrees) {
    const float radians = glm::radians(yawDegrees);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // the camera's right is (cos, -sin) and its forward (sin, cos) in world (x, z)
    return {stick.x * c + stick.y * s, -stick.x * s + stick.y * c};
}

} // namespace

MatchControls MatchControls::Read(const InputState &state, float cameraYaw) {
    MatchControls controls;
    const glm::vec2 keys = KeyboardStick(state);
    const Gamepad *pad = state.Pad();
    const glm::vec2 padStick = pad ? pad->LeftStick() : glm::vec2(0.0f);
    // On equal lengths the keyboard wins; a missing pad counts as a centred stick.
    controls.stick = glm::length(padStick) > glm::length(keys) ? padStick : keys;
    controls.move = TurnByYaw(controls.stick, cameraYaw);

    controls.defaultSkill = ReadButton(state, {Key::Space}, GamepadButton::A);
    controls.pickupSkill = ReadButton(state, {Key::E}, GamepadButton::X);
    controls.drop = ReadButton(state, {Key::Q}, GamepadButton::B);
    controls.pause = ReadButton(state, {Key::Escape, Key::P}, GamepadButton::Start);
    controls.drift = ReadButton(state, {Key::LeftShift, Key::RightShift}, GamepadButton::RightTrigger);
    return controls;
}

} // namespace Engine
