/*
 * Gathers a frame's device reports into held state, edges and summed movement that game code can
 * read at any time in the frame. BeginFrameInternal must run first to end the old edges; the
 * setters then apply reports in order. The left mouse button and the fingers share one pointer
 * list. Lifted pointers and unplugged pads stay listed until the next frame begins, so their
 * release can still be seen.
 */
#include "engine/input/InputState.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr std::size_t kTextCapacity = 256; // bytes; a frame's typing fits many times over

} // namespace

InputState::InputState() {
    // Matches the limits enforced when pointers and pads are added; the text has no such limit and
    // may outgrow its reserve.
    _pointers.reserve(kMaxPointers);
    _pads.reserve(kMaxPads);
    _text.reserve(kTextCapacity);
}

const Pointer *InputState::FindPointer(int id) const {
    for (const Pointer &pointer : _pointers)
        if (pointer.id == id) return &pointer;
    return nullptr;
}

const Gamepad *InputState::FindPad(int instanceId) const {
    for (const Gamepad &pad : _pads)
        if (pad.InstanceId() == instanceId) return &pad;
    return nullptr;
}

void InputState::BeginFrameInternal() {
    _keysPressed.reset();
    _keysReleased.reset();
    _mousePressed.reset();
    _mouseReleased.reset();
    _mouseDelta = glm::vec2(0.0f);
    _mouseWheel = glm::vec2(0.0f);
    _text.clear();
    _quitRequested = false;
    _resized = false;
    _focusLost = false;

    // Pointers lifted during the last frame have now been readable as released for that whole
    // frame and can go. Those still down keep their position and id, and only lose their per-frame
    // marks.
    std::erase_if(_pointers, [](const Pointer &pointer) { return !pointer.down; });
    for (Pointer &pointer : _pointers) {
        pointer.pressed = false;
        pointer.released = false;
        pointer.moved = false;
        pointer.delta = glm::vec2(0.0f);
    }
    std::erase_if(_pads, [](const Gamepad &pad) { return !pad.Connected(); });
    for (Gamepad &pad : _pads) pad.ClearEdges();
}

// A key pressed and let go within one frame ends up not down, yet with both edges set, so a quick
// tap is not lost between frames.
void InputState::SetKeyInternal(Key key, bool down) {
    if (key == Key::Unknown || key == Key::Count) return;
    const int i = Index(key);
    if (_keysDown[i] == down) return; // auto-repeat is no new press
    _keysDown[i] = down;
    if (down)
        _keysPressed[i] = true;
    else
        _keysReleased[i] = true;
}

void InputState::SetMousePositionInternal(glm::vec2 position) {
    // the first report only places the cursor: a delta from the origin would jerk whatever follows it
    if (_mouseKnown) _mouseDelta += position - _mousePosition;
    _mouseKnown = true;
    _mousePosition = position;
    // The mouse has a pointer only from a left press on; plain hovering moves the cursor but no
    // pointer.
    if (Pointer *pointer = FindPointerByFinger(Pointer::kMouseFinger); pointer && pointer->down)
        MovePointer(*pointer, position);
}

void InputState::SetMouseButtonInternal(MouseButton button, bool down) {
    if (button == MouseButton::Count) return;
    const int i = Index(button);
    if (_mouseDown[i] == down) return;
    _mouseDown[i] = down;
    if (down)
        _mousePressed[i] = true;
    else
        _mouseReleased[i] = true;
    if (button != MouseButton::Left) return;

    // the left button is pointer 0
    if (down) {
        // Starts at the last reported cursor position, so a move has to be applied before the
        // press that follows it.
        AddPointer(Pointer::kMouseFinger, _mousePosition);
    } else if (Pointer *pointer = FindPointerByFinger(Pointer::kMouseFinger); pointer && pointer->down) {
        LiftPointer(*pointer);
    }
}

void InputState::AddMouseWheelInternal(glm::vec2 amount) { _mouseWheel += amount; }

void InputState::TouchDownInternal(std::int64_t fingerId, glm::vec2 position) {
    if (Pointer *pointer = FindPointerByFinger(fingerId); pointer && pointer->down) {
        MovePointer(*pointer, position); // a repeated report of a finger already down
        return;
    }
    // The mouse does not count here. A refused finger gets no pointer, so its later moves and lift
    // find nothing and are dropped.
    if (!Input::MultiTouchEnabled() && AnyTouchDown()) return;
    AddPointer(fingerId, position);
}

void InputState::TouchMoveInternal(std::int64_t fingerId, glm::vec2 position) {
    Pointer *pointer = FindPointerByFinger(fingerId);
    if (pointer && pointer->down) MovePointer(*pointer, position);
}

void InputState::TouchUpInternal(std::int64_t fingerId, glm::vec2 position) {
    Pointer *pointer = FindPointerByFinger(fingerId);
    if (!pointer || !pointer->down) return; // an ignored finger lifts
    // Moved before lifting, so the last stretch of a swipe is part of its delta.
    MovePointer(*pointer, position);
    LiftPointer(*pointer);
}

void InputState::AppendTextInternal(std::string_view utf8) { _text.append(utf8); }

// True only when a pad becomes connected by this call; a repeated report or a full list gives
// false.
bool InputState::AddPadInternal(int instanceId) {
    if (Gamepad *known = FindPadMutable(instanceId); known) {
        if (known->Connected()) return false;
        known->_connected = true; // unplugged and back within one frame
        return true;
    }
    // A pad unplugged this frame still takes up a place until the next frame begins.
    if (_pads.size() >= kMaxPads) {
        Log::Warn("Input: ignoring game controller {}; {} are connected already, unplug one to use it", instanceId,
                  kMaxPads);
        return false;
    }
    Gamepad pad;
    pad._instanceId = instanceId;
    pad._connected = true;
    _pads.push_back(pad);
    return true;
}

void InputState::RemovePadInternal(int instanceId) {
    Gamepad *pad = FindPadMutable(instanceId);
    if (!pad || !pad->Connected()) return;
    // Turns held buttons into releases and centres the axes while the pad is still listed for this
    // frame.
    pad->ReleaseAll();
    pad->_connected = false;
}

void InputState::SetPadButtonInternal(int instanceId, GamepadButton button, bool down) {
    if (button == GamepadButton::Count) return;
    Gamepad *pad = FindPadMutable(instanceId);
    if (pad && pad->Connected()) pad->SetButton(button, down);
}

void InputState::SetPadAxisInternal(int instanceId, GamepadAxis axis, float value) {
    if (axis == GamepadAxis::Count) return;
    Gamepad *pad = FindPadMutable(instanceId);
    if (pad && pad->Connected()) pad->SetAxis(axis, value);
}

void InputState::ResizeInternal(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return;
    // Earlier changes in the frame are kept: going from 800 to 900 and back to 800 wide still
    // reads as resized.
    _resized = _resized || size != _windowSize;
    _windowSize = size;
}

void InputState::SetWindowSizeInternal(glm::ivec2 size) {
    if (size.x > 0 && size.y > 0) _windowSize = size;
}

void InputState::SetFocusInternal(bool focused) {
    // Repeated reports end here, so one loss of focus raises the flag and releases the input once.
    if (focused == _hasFocus) return;
    _hasFocus = focused;
    if (focused) return;
    _focusLost = true;
    // the ups of whatever is held now go to another window: without them the
    // key or finger would stay down for good
    ReleaseEverything();
}

Pointer *InputState::FindPointerByFinger(std::int64_t fingerId) {
    for (Pointer &pointer : _pointers)
        if (pointer.fingerId == fingerId) return &pointer;
    return nullptr;
}

// Callers have ruled out a pointer that is still down, so a match was lifted in this frame. It is
// reused with its id, which keeps one entry per finger.
Pointer *InputState::AddPointer(std::int64_t fingerId, glm::vec2 position) {
    if (Pointer *lifted = FindPointerByFinger(fingerId); lifted) {
        // up and down again inside one frame: like a key, it reads pressed, released and down
        lifted->pressPosition = position;
        MovePointer(*lifted, position);
        lifted->down = true;
        lifted->pressed = true;
        return lifted;
    }
    if (_pointers.size() >= kMaxPointers) {
        // Warns once for the life of this state, not for every extra finger.
        if (!_warnedPointersFull)
            Log::Warn("Input: more than {} pointers at once; the extra fingers are ignored", kMaxPointers);
        _warnedPointersFull = true;
        return nullptr;
    }
    Pointer pointer;
    // Id 0 is kept for the mouse; touches count from 1.
    pointer.id = fingerId == Pointer::kMouseFinger ? 0 : LowestFreeTouchId();
    pointer.fingerId = fingerId;
    pointer.position = position;
    pointer.pressPosition = position;
    pointer.down = true;
    pointer.pressed = true;
    _pointers.push_back(pointer);
    return &_pointers.back();
}

void InputState::MovePointer(Pointer &pointer, glm::vec2 position) {
    if (position == pointer.position) return;
    // Summed over the frame's reports: x going 10, 15, 10 leaves a delta of 0, with moved still
    // true.
    pointer.delta += position - pointer.position;
    pointer.position = position;
    pointer.moved = true;
}

// The entry is only marked, not erased, because the release has to stay readable until the next
// frame begins.
void InputState::LiftPointer(Pointer &pointer) {
    pointer.down = false;
    pointer.released = true;
}

// If finger 1 lifts and another lands in the same frame, the new one gets id 2, so one id never
// names two touches within a frame.
int InputState::LowestFreeTouchId() const {
    // ids of pointers lifted this frame stay taken until they leave the list
    for (int id = 1;; ++id) {
        const bool taken =
            std::any_of(_pointers.begin(), _pointers.end(), [id](const Pointer &pointer) { return pointer.id == id; });
        if (!taken) return id;
    }
}

bool InputState::AnyTouchDown() const {
    return std::any_of(_pointers.begin(), _pointers.end(),
                       [](const Pointer &pointer) { return pointer.down && !pointer.IsMouse(); });
}

Gamepad *InputState::FindPadMutable(int instanceId) {
    for (Gamepad &pad : _pads)
        if (pad.InstanceId() == instanceId) return &pad;
    return nullptr;
}

void InputState::ReleaseEverything() {
    // Each release mark is taken from the held bits before they are cleared. Press edges from
    // earlier in the frame stay. With the held bits gone, a real up arriving later changes
    // nothing, while another down report counts as a new press.
    _keysReleased |= _keysDown;
    _keysDown.reset();
    _mouseReleased |= _mouseDown;
    _mouseDown.reset();
    for (Pointer &pointer : _pointers)
        if (pointer.down) LiftPointer(pointer);
    for (Gamepad &pad : _pads) pad.ReleaseAll();
}

} // namespace Engine
