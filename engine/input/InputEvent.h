#pragma once

#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>

namespace Engine {

// One device report in the engine's own terms, as a script feeds it.
struct InputEvent {
    enum class Type : std::uint8_t {
        Key,
        MouseMove,
        MouseButton,
        MouseWheel,
        TouchDown,
        TouchMove,
        TouchUp,
        Text,
        PadAdded,
        PadRemoved,
        PadButton,
        PadAxis,
        Quit,
        Resize,
        Focus,
    };

    Type type = Type::Quit;
    Key key = Key::Unknown;
    MouseButton mouseButton = MouseButton::Left;
    GamepadButton padButton = GamepadButton::A;
    GamepadAxis padAxis = GamepadAxis::LeftX;
    bool down = false;        // keys and buttons; for Focus, gained
    std::int64_t id = 0;      // finger id or pad instance id
    glm::vec2 position{0.0f}; // window pixels; the wheel's amount; a Resize's size
    float value = 0.0f;       // a pad axis: sticks -1 … 1 y up, triggers 0 … 1
    std::string text;         // UTF-8
};

} // namespace Engine
