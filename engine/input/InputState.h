#pragma once

#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"
#include "engine/input/Pointer.h"

#include <glm/vec2.hpp>

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Everything the devices reported for one frame. A backend fills it once per
// frame (InputBackend::Update); game code only reads it. "Pressed" and
// "released" hold for exactly the frame of the change; a press and release
// inside one frame shows both, with the key up again.
class InputState {
public:
    static constexpr std::size_t kMaxPointers = 16; // further fingers are ignored
    static constexpr std::size_t kMaxPads = 8;      // further pads are ignored

    InputState();

    bool KeyDown(Key key) const { return _keysDown[Index(key)]; }
    bool KeyPressed(Key key) const { return _keysPressed[Index(key)]; }
    bool KeyReleased(Key key) const { return _keysReleased[Index(key)]; }

    glm::vec2 MousePosition() const { return _mousePosition; } // window pixels, origin top left
    glm::vec2 MouseDelta() const { return _mouseDelta; }       // movement this frame
    bool MouseButtonDown(MouseButton button) const { return _mouseDown[Index(button)]; }
    bool MouseButtonPressed(MouseButton button) const { return _mousePressed[Index(button)]; }
    bool MouseButtonReleased(MouseButton button) const { return _mouseReleased[Index(button)]; }
    glm::vec2 MouseWheel() const { return _mouseWheel; } // this frame; y > 0 away from the user, x > 0 right

    // In order of arrival: the mouse while its left button is held, and each
    // finger on the screen.
    const std::vector<Pointer> &Pointers() const { return _pointers; }
    const Pointer *FindPointer(int id) const;

    // In connection order; Pad() is the first, or nullptr when none is there.
    const std::vector<Gamepad> &Pads() const { return _pads; }
    const Gamepad *Pad() const { return _pads.empty() ? nullptr : &_pads.front(); }
    const Gamepad *FindPad(int instanceId) const;

    std::string_view Text() const { return _text; } // UTF-8 typed this frame

    bool QuitRequested() const { return _quitRequested; } // this frame
    bool Resized() const { return _resized; }             // this frame
    bool FocusLost() const { return _focusLost; }         // this frame
    bool HasFocus() const { return _hasFocus; }
    glm::ivec2 WindowSize() const { return _windowSize; } // window pixels

    // Backends only. A new frame drops last frame's edges, text, window
    // flags, lifted pointers and unplugged pads.
    void BeginFrameInternal();
    void SetKeyInternal(Key key, bool down);
    void SetMousePositionInternal(glm::vec2 position);
    void SetMouseButtonInternal(MouseButton button, bool down);
    void AddMouseWheelInternal(glm::vec2 amount);
    // Touches in window pixels. With multi-touch off (Input), a finger that
    // lands while another touches is ignored until it lifts.
    void TouchDownInternal(std::int64_t fingerId, glm::vec2 position);
    void TouchMoveInternal(std::int64_t fingerId, glm::vec2 position);
    void TouchUpInternal(std::int64_t fingerId, glm::vec2 position);
    void AppendTextInternal(std::string_view utf8);
    bool AddPadInternal(int instanceId); // false when already listed or full
    void RemovePadInternal(int instanceId);
    void SetPadButtonInternal(int instanceId, GamepadButton button, bool down);
    void SetPadAxisInternal(int instanceId, GamepadAxis axis,
                            float value); // sticks -1 … 1 y up, triggers 0 … 1
    void RequestQuitInternal() { _quitRequested = true; }
    void ResizeInternal(glm::ivec2 size); // the window changed size this frame
    // The window's first size, no resize reported; touches are placed by it.
    void SetWindowSizeInternal(glm::ivec2 size);
    void SetFocusInternal(bool focused);

private:
    static int Index(Key key) { return static_cast<int>(key); }
    static int Index(MouseButton button) { return static_cast<int>(button); }
    Pointer *FindPointerByFinger(std::int64_t fingerId);
    Pointer *AddPointer(std::int64_t fingerId, glm::vec2 position);
    void MovePointer(Pointer &pointer, glm::vec2 position);
    static void LiftPointer(Pointer &pointer);
    int LowestFreeTouchId() const;
    bool AnyTouchDown() const;
    Gamepad *FindPadMutable(int instanceId);
    void ReleaseEverything();

    std::bitset<kKeyCount> _keysDown;
    std::bitset<kKeyCount> _keysPressed;
    std::bitset<kKeyCount> _keysReleased;
    glm::vec2 _mousePosition{0.0f};
    glm::vec2 _mouseDelta{0.0f};
    bool _mouseKnown = false; // a position was reported
    glm::vec2 _mouseWheel{0.0f};
    std::bitset<kMouseButtonCount> _mouseDown;
    std::bitset<kMouseButtonCount> _mousePressed;
    std::bitset<kMouseButtonCount> _mouseReleased;
    std::vector<Pointer> _pointers; // capacity kMaxPointers, never grows
    std::vector<Gamepad> _pads;     // capacity kMaxPads, never grows
    std::string _text;              // keeps its capacity across frames
    bool _quitRequested = false;
    bool _resized = false;
    bool _focusLost = false;
    bool _hasFocus = true;
    glm::ivec2 _windowSize{0};
    bool _warnedPointersFull = false;
};

} // namespace Engine
