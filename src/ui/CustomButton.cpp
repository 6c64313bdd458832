/*
 * Finds the engine button beside it on waking and passes interactable changes on to it, enabling
 * at once and disabling through a routine tracked by a single pending handle.
 */
#include "ui/CustomButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "kit/Routines.h"

namespace Quorv::Zindar::UI {

void CustomButton::Awake() {
    _button = GetGameObject()->GetComponent<Engine::Button>();
    if (!_button)
        Engine::Log::Error("Button '{}' needs an Engine::Button on its object; it will not react",
                           GetGameObject()->Name());
}

void CustomButton::SetInteractable(bool interactable) {
    if (!_button) return;
    // A new call first cancels the waiting disable, so two false calls in a row restart the wait
    // instead of queuing two.
    if (_pendingDisable.IsSet()) StopRoutine(_pendingDisable);
    if (interactable) {
        _button->SetInteractable(true);
        return;
    }
    // a disabled object runs no routines: it is simply off from now on
    if (!IsActiveAndEnabled()) {
        _button->SetInteractable(false);
        return;
    }
    _pendingDisable = StartRoutine(GamedevKit::Utils::Routines::DoActionAfter(
        [this] {
            // Cleared first, so a later call does not try to stop a routine that already ran.
            _pendingDisable = {};
            _button->SetInteractable(false);
        },
        1, nullptr));
}

} // namespace Quorv::Zindar::UI
