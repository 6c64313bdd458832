/*
 * Feeds SDL's events into an InputState. Open starts the SDL subsystems, Pump drains SDL's event
 * queue, and HandleEvent translates each event and calls the matching setter; the small functions
 * at the top map SDL's codes, axis ranges and touch fractions to the engine's own. Controllers
 * need more care, because SDL sends button and axis events just for those that were opened:
 * OpenController keeps each handle in a slot of _openPads, keyed by instance id, until
 * CloseController or Close gives it back.
 */
#include "engine/input/SdlInputBackend.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

namespace {

// Goes by scancode, the key's place on the keyboard, and not by the character the layout gives it.
// The three range checks count on Key listing A to Z, Num1 to Num9 and F1 to F12 without gaps and
// in SDL's order, so reordering that enum would silently remap keys.
Key KeyFromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    // SDL_SCANCODE_3 is 2 past SDL_SCANCODE_1, giving Num1 + 2 = Num3. Zero is left to the switch
    // because SDL places it after 9, while Key has Num0 before Num1.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Num1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
    case SDL_SCANCODE_0:
        return Key::Num0;
    case SDL_SCANCODE_UP:
        return Key::Up;
    case SDL_SCANCODE_DOWN:
        return Key::Down;
    case SDL_SCANCODE_LEFT:
        return Key::Left;
    case SDL_SCANCODE_RIGHT:
        return Key::Right;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_RETURN:
        return Key::Enter;
    // Both Enter keys share one Key, so game code cannot tell them apart.
    case SDL_SCANCODE_KP_ENTER:
        return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
        return Key::Escape;
    case SDL_SCANCODE_TAB:
        return Key::Tab;
    case SDL_SCANCODE_BACKSPACE:
        return Key::Backspace;
    case SDL_SCANCODE_DELETE:
        return Key::Delete;
    case SDL_SCANCODE_INSERT:
        return Key::Insert;
    case SDL_SCANCODE_HOME:
        return Key::Home;
    case SDL_SCANCODE_END:
        return Key::End;
    case SDL_SCANCODE_PAGEUP:
        return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN:
        return Key::PageDown;
    case SDL_SCANCODE_LSHIFT:
        return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
        return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL:
        return Key::RightCtrl;
    case SDL_SCANCODE_LALT:
        return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
        return Key::RightAlt;
    case SDL_SCANCODE_MINUS:
        return Key::Minus;
    case SDL_SCANCODE_EQUALS:
        return Key::Equals;
    case SDL_SCANCODE_LEFTBRACKET:
        return Key::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET:
        return Key::RightBracket;
    case SDL_SCANCODE_SEMICOLON:
        return Key::Semicolon;
    case SDL_SCANCODE_APOSTROPHE:
        return Key::Apostrophe;
    case SDL_SCANCODE_COMMA:
        return Key::Comma;
    case SDL_SCANCODE_PERIOD:
        return Key::Period;
    case SDL_SCANCODE_SLASH:
        return Key::Slash;
    case SDL_SCANCODE_BACKSLASH:
        return Key::Backslash;
    case SDL_SCANCODE_GRAVE:
        return Key::Grave;
    // Keys without a counterpart, such as the keypad digits, all end up as Unknown.
    default:
        return Key::Unknown;
    }
}

// Count, one past the last real button, means there is no match.
MouseButton MouseButtonFromSdl(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_X1:
        return MouseButton::X1;
    case SDL_BUTTON_X2:
        return MouseButton::X2;
    default:
        return MouseButton::Count;
    }
}

GamepadButton PadButtonFromSdl(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return GamepadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
        return GamepadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
        return GamepadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
        return GamepadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
        return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
        return GamepadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START:
        return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return GamepadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return GamepadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return GamepadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return GamepadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return GamepadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return GamepadButton::DPadRight;
    default:
        return GamepadButton::Count;
    }
}

// Count means an axis the engine does not know; HandleEvent drops such events before they reach
// the state.
GamepadAxis PadAxisFromSdl(Uint8 axis) {
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
        return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
        return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return GamepadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return GamepadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return GamepadAxis::RightTrigger;
    default:
        return GamepadAxis::Count;
    }
}

// SDL's stick y grows downwards; ours grows upwards, as a joystick's does.
float AxisValue(GamepadAxis axis, Sint16 raw) {
    // A Sint16 reaches one step further down than up: -32768 / 32767 is just below -1, and the
    // clamp brings it to -1. Triggers report 0 to 32767 and so land in 0 to 1.
    const float value = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    // A stick pushed fully up reports y as -32768, which becomes 1 here.
    return axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY ? -value : value;
}

void HandleWindowEvent(InputState &state, const SDL_WindowEvent &window) {
    switch (window.event) {
    // SDL sends this for every size change, whether made by the user or by the program.
    // SDL_WINDOWEVENT_RESIZED would follow only for some of them and report the same size again,
    // so it is left to the default case.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        state.ResizeInternal({window.data1, window.data2});
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: // not every window manager takes the focus away too
    case SDL_WINDOWEVENT_HIDDEN:
        // One minimise can pass here more than once, as the window may report both the minimise
        // and the lost focus. Only FOCUS_GAINED sets the focus back; being shown or restored does
        // not.
        state.SetFocusInternal(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        state.SetFocusInternal(true);
        break;
    default:
        break;
    }
}

// SDL reports touches in window fractions.
glm::vec2 TouchPosition(const InputState &state, const SDL_TouchFingerEvent &finger) {
    // With a window 1280 wide, x = 0.25 gives 320. The size is the one known when the event is
    // handled, so a resize earlier in the queue already counts, and until a size is set every
    // touch lands at (0, 0).
    return {finger.x * static_cast<float>(state.WindowSize().x), finger.y * static_cast<float>(state.WindowSize().y)};
}

} // namespace

SdlInputBackend::~SdlInputBackend() { Close(); }

// Tries for events with controllers, then for events alone, so a failing controller subsystem does
// not cost the keyboard. _subsystems records exactly what was started, for Close to stop the same
// set and for HasControllers to answer from. Returns false only when both attempts fail.
bool SdlInputBackend::Open() {
    if (IsOpen()) return true;
    if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0) {
        _subsystems = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
        return true;
    }
    Log::Warn("Input: game controllers unavailable ({}); keyboard, mouse and touch only", SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) {
        _subsystems = SDL_INIT_EVENTS;
        return true;
    }
    Log::Error("Input: SDL events unavailable ({}); this run gets no input", SDL_GetError());
    return false;
}

void SdlInputBackend::Close() {
    // Handles go back before the subsystem that owns them is shut down. Resetting each slot and
    // clearing _subsystems makes a second Close harmless, which the destructor needs when Close
    // was already called by hand.
    for (OpenPad &pad : _openPads) {
        if (pad.controller) SDL_GameControllerClose(pad.controller);
        pad = OpenPad{};
    }
    // SDL counts subsystem starts, so this gives back just the one start made by Open; other users
    // of SDL in the program keep theirs.
    if (_subsystems != 0) SDL_QuitSubSystem(_subsystems);
    _subsystems = 0;
}

// False after Close, and also when Open had to settle for events alone.
bool SdlInputBackend::HasControllers() const { return (_subsystems & SDL_INIT_GAMECONTROLLER) != 0; }

// SDL sends SDL_TEXTINPUT, the source of InputState's text, only while text input is on. On
// phones, turning it on usually brings up the screen keyboard as well.
void SdlInputBackend::SetTextInputActive(bool active) {
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// Empties SDL's queue, which the whole program shares: events that HandleEvent ignores are
// consumed too, and another poller would not see them. SDL expects polling on the thread that set
// up video.
void SdlInputBackend::Pump(InputState &state) {
    if (!IsOpen()) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(state, event);
}

void SdlInputBackend::HandleEvent(InputState &state, const SDL_Event &event) {
    switch (event.type) {
    case SDL_QUIT:
        state.RequestQuitInternal();
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(state, event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL also sends KEYDOWN again and again while a key is held; these repeats are passed on
        // like the first one.
        state.SetKeyInternal(KeyFromScancode(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT:
        state.AppendTextInternal(event.text.text);
        break;
    // a touch also arrives as SDL's made-up mouse, and the mouse as a made-up
    // touch: each is taken once, from its own device
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        state.SetMousePositionInternal({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        // The button setter takes no position, so the place of the click is set first. Otherwise a
        // click that comes without a motion event before it would count at the old position.
        state.SetMousePositionInternal({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        state.SetMouseButtonInternal(MouseButtonFromSdl(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        // With natural scrolling, SDL reports the amounts reversed and marks them FLIPPED.
        // Multiplying by -1 restores the usual direction: a flipped preciseY of -0.5 becomes 0.5.
        // The precise values keep the fractions of smooth wheels and touchpads.
        const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        state.AddMouseWheelInternal(glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * sign);
        break;
    }
    case SDL_FINGERDOWN:
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        state.TouchDownInternal(event.tfinger.fingerId, TouchPosition(state, event.tfinger));
        break;
    case SDL_FINGERMOTION:
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        state.TouchMoveInternal(event.tfinger.fingerId, TouchPosition(state, event.tfinger));
        break;
    case SDL_FINGERUP:
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        state.TouchUpInternal(event.tfinger.fingerId, TouchPosition(state, event.tfinger));
        break;
    case SDL_CONTROLLERDEVICEADDED:
        // For this event, which is a device index, good only for opening the pad. In the removal,
        // axis and button events it is the instance id, which stays with the pad as long as it is
        // connected.
        OpenController(state, event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        CloseController(state, event.cdevice.which);
        break;
    case SDL_CONTROLLERAXISMOTION: {
        const GamepadAxis axis = PadAxisFromSdl(event.caxis.axis);
        if (axis == GamepadAxis::Count) break;
        state.SetPadAxisInternal(event.caxis.which, axis, AxisValue(axis, event.caxis.value));
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        state.SetPadButtonInternal(event.cbutton.which, PadButtonFromSdl(event.cbutton.button),
                                   event.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    default:
        break;
    }
}

// Takes a pad in only when both a slot and a place in the InputState are free; every early return
// after a successful open closes the handle again, so none is leaked.
void SdlInputBackend::OpenController(InputState &state, int deviceIndex) {
    SDL_GameController *controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warn("Input: cannot open game controller {} ({}); it is ignored", deviceIndex, SDL_GetError());
        return;
    }
    // The index can shift as pads come and go, so from here on the pad is known by its instance
    // id, the number later events carry.
    const int instanceId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL may announce a pad twice (present at start-up and plugged in); each
    // open takes a reference, so the extra one is given back
    if (FindOpenPad(instanceId)) {
        SDL_GameControllerClose(controller);
        return;
    }
    // Free slots have the id -1, so looking for -1 finds the first of them, or nullptr when the
    // table is full.
    OpenPad *slot = FindOpenPad(-1);
    // Without a slot the right side is not evaluated, so the state never lists a pad that has no
    // handle here.
    if (!slot || !state.AddPadInternal(instanceId)) {
        if (!slot) Log::Warn("Input: ignoring game controller {}; too many are connected", instanceId);
        SDL_GameControllerClose(controller);
        return;
    }
    // Filled only once the state has accepted the pad. From now on FindOpenPad finds it, which is
    // how a second announcement is noticed.
    slot->instanceId = instanceId;
    slot->controller = controller;
    Log::Info("Input: game controller connected: {}",
              SDL_GameControllerName(controller) ? SDL_GameControllerName(controller) : "unnamed");
}

// Takes the pad off the state first, then closes its handle. A pad that OpenController turned away
// has no slot, so the search finds nothing and there is nothing to close.
void SdlInputBackend::CloseController(InputState &state, int instanceId) {
    state.RemovePadInternal(instanceId);
    if (instanceId < 0) return; // -1 marks a free slot
    OpenPad *pad = FindOpenPad(instanceId);
    if (!pad) return;
    SDL_GameControllerClose(pad->controller);
    *pad = OpenPad{};
}

// Serves two searches: an instance id finds the pad's slot, and -1 finds a free one. The pointer
// leads into _openPads itself, so callers fill or reset the slot through it.
SdlInputBackend::OpenPad *SdlInputBackend::FindOpenPad(int instanceId) {
    for (OpenPad &pad : _openPads)
        if (pad.instanceId == instanceId) return &pad;
    return nullptr;
}

} // namespace Engine
