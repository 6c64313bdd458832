#pragma once

namespace Engine {

class InputBackend;
class InputState;

// The engine's one input state, and switches that game code sets; the device
// backends read them.
class Input {
public:
    static void SetMultiTouchEnabled(bool enabled) { _multiTouchEnabled = enabled; }
    static bool MultiTouchEnabled() { return _multiTouchEnabled; }

    // What the devices reported this frame.
    static const InputState &State();
    // The frame loop calls this once per frame, before the fixed steps.
    static void UpdateInternal(InputBackend &backend);
    // The window module reports its size in pixels (pointer positions are
    // read against it).
    static void SetWindowSizeInternal(int width, int height);

private:
    static inline bool _multiTouchEnabled = false;
};

} // namespace Engine
