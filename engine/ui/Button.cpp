/*
 * Passes a click on to listeners only while interactable, active and enabled.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEventData &) {
    if (!IsInteractable() || !IsActiveAndEnabled()) return;
    _onClick.Raise();
}

} // namespace Engine
