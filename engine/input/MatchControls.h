#pragma once

#include <glm/vec2.hpp>

namespace Engine {

class InputState;

// A control held by a key or pad button. The edges mark changes of the
// combined hold: a key taking over from a held button is no new press.
struct ControlButton {
    bool held = false;
    bool pressed = false;  // went down this frame
    bool released = false; // went up this frame
};

// The driving controls of a match, read from the keyboard and the first pad:
//   steer: WASD or arrows / left stick       defaultSkill: Space / A
//   pickupSkill: E / X (held to hold)        drop: Q / B
//   drift: either Shift / right trigger      pause: Escape or P / Start
struct MatchControls {
    glm::vec2 stick{0.0f}; // as a touch joystick gives it: x right, y forward, length ≤ 1
    glm::vec2 move{0.0f};  // stick turned by the camera yaw into world (x, z), length ≤ 1
    ControlButton defaultSkill;
    ControlButton pickupSkill;
    ControlButton drop;
    ControlButton drift;
    ControlButton pause;

    // Keyboard and pad drive together; of the two sticks the longer wins.
    // cameraYaw in degrees; a positive yaw turns forward towards right
    // (y up, z forward).
    static MatchControls Read(const InputState &state, float cameraYaw);
};

} // namespace Engine
