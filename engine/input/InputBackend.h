#pragma once

#include "engine/input/InputState.h"

namespace Engine {

// Where a frame's input comes from: SDL in the windowed game, a script in
// headless runs and tests.
class InputBackend {
public:
    virtual ~InputBackend() = default;

    // Once per frame: last frame's edges end, then everything the device
    // reported since is applied in order.
    void Update(InputState &state) {
        state.BeginFrameInternal();
        Pump(state);
    }

protected:
    virtual void Pump(InputState &state) = 0;
};

} // namespace Engine
