#pragma once

namespace Engine {

class InputBackend;
class InputState;

// The active world's input state, and switches that game code sets; the
// device backends read them. Each world keeps its own; before any world the
// thread's own serves, and a world made afterwards carries it on.
class Input {
public:
    static void SetMultiTouchEnabled(bool enabled);
    static bool MultiTouchEnabled();

    // What the devices reported this frame.
    static const InputState &State();
    // The frame loop calls this once per frame, before the fixed steps.
    static void UpdateInternal(InputBackend &backend);
    // The window module reports its size in pixels (pointer positions are
    // read against it).
    static void SetWindowSizeInternal(int width, int height);
};

} // namespace Engine
