#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <bitset>
#include <cstdint>

namespace Engine {

// clang-format off
enum class GamepadButton : std::uint8_t {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DPadUp, DPadDown, DPadLeft, DPadRight,
    LeftTrigger, RightTrigger, // the trigger past kTriggerButton of its travel
    Count
};
// clang-format on

constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);

enum class GamepadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

constexpr int kGamepadAxisCount = static_cast<int>(GamepadAxis::Count);

// One connected controller, laid out as the common dual-stick pad.
class Gamepad {
public:
    // Fractions of full deflection read as rest: worn sticks settle a little
    // off centre, and triggers rarely rest at exactly zero.
    static constexpr float kStickDeadZone = 0.2f;
    static constexpr float kTriggerDeadZone = 0.1f;
    static constexpr float kTriggerButton = 0.5f; // raw travel at which a trigger counts as pressed

    int InstanceId() const { return _instanceId; } // the device's id, stable while plugged in
    // False only in the frame it was unplugged: it stays listed for that frame
    // with every button released, so held controls see their release.
    bool Connected() const { return _connected; }

    bool ButtonDown(GamepadButton button) const { return _down[Index(button)]; }
    bool ButtonPressed(GamepadButton button) const { return _pressed[Index(button)]; }   // this frame
    bool ButtonReleased(GamepadButton button) const { return _released[Index(button)]; } // this frame

    // x right, y up; the dead zone is cut out and the rest rescaled, so the
    // result grows from 0 at its edge to length 1 at full deflection.
    glm::vec2 LeftStick() const;
    glm::vec2 RightStick() const;
    float LeftTrigger() const;  // 0 … 1, dead zone cut out
    float RightTrigger() const; // 0 … 1, dead zone cut out
    float RawAxis(GamepadAxis axis) const {
        return _axes[static_cast<int>(axis)];
    } // sticks -1 … 1 (y up), triggers 0 … 1

private:
    friend class InputState;

    static int Index(GamepadButton button) { return static_cast<int>(button); }
    void SetButton(GamepadButton button, bool down);
    void SetAxis(GamepadAxis axis, float value);
    void ClearEdges();
    void ReleaseAll();

    int _instanceId = -1;
    bool _connected = false;
    std::array<float, kGamepadAxisCount> _axes{};
    std::bitset<kGamepadButtonCount> _down;
    std::bitset<kGamepadButtonCount> _pressed;
    std::bitset<kGamepadButtonCount> _released;
};

} // namespace Engine
