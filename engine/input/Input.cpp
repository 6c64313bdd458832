/*
 * Forwards each call to the input state and multi-touch switch of the world active at that moment.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/InputBackend.h"
#include "engine/input/InputState.h"

namespace Engine {

namespace {

// what a world keeps of its input
struct Shared {
    static constexpr bool kCarriedAcrossWorlds = true;
    InputState state;
    bool multiTouchEnabled = false;
};

// Looked up on each call, since a kept reference would go on naming the previous world's input
// after a switch.
Shared &Own() { return World::Local<Shared>(); }

} // namespace

void Input::SetMultiTouchEnabled(bool enabled) { Own().multiTouchEnabled = enabled; }

bool Input::MultiTouchEnabled() { return Own().multiTouchEnabled; }

const InputState &Input::State() { return Own().state; }

void Input::UpdateInternal(InputBackend &backend) { backend.Update(Own().state); }

// Sets the size without raising the resized flag, unlike ResizeInternal.
void Input::SetWindowSizeInternal(int width, int height) { Own().state.SetWindowSizeInternal({width, height}); }

} // namespace Engine
