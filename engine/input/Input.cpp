/*
 * Holds the one InputState, built on first use, which a backend fills, the window sizes and game
 * code reads as const.
 */
#include "engine/input/Input.h"

#include "engine/input/InputBackend.h"
#include "engine/input/InputState.h"

namespace Engine {

namespace {

InputState &SharedState() {
    static InputState state;
    return state;
}

} // namespace

const InputState &Input::State() {
    return SharedState();
}

void Input::UpdateInternal(InputBackend &backend) {
    backend.Update(SharedState());
}

void Input::SetWindowSizeInternal(int width, int height) {
    SharedState().SetWindowSizeInternal({width, height});
}

} // namespace Engine
