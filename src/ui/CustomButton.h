#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Engine {
class Button;
}

namespace Quorv::Zindar::UI {

// A button control's game-side half, on the same object as the control.
// Turning it off waits a frame, so a click that arrives in the frame the
// window decides to disable it still counts.
class CustomButton : public Engine::Behaviour {
public:
    void Awake() override; // finds the button control

    // true: at once. false: one frame later; a true in between wins.
    virtual void SetInteractable(bool interactable);

    Engine::Button *GetButton() const { return _button; }

private:
    Engine::Button *_button = nullptr;
    Engine::RoutineHandle _pendingDisable;
};

} // namespace Quorv::Zindar::UI
