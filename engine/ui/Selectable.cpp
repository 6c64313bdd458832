/*
 * Turns pointer events and the interactable switch into one tint on a target graphic. The handlers
 * record hover and press; ApplyState then derives the state afresh from those flags and the groups
 * above, so no state is stored that could go stale. Anything that changes an input must end in
 * ApplyState, or the tint waits for the next Update.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    if (!_interactable) return false;
    // Starts at the control's own object; a disabled or inactive group is passed over.
    for (const Transform *t = GetTransform(); t; t = t->Parent()) {
        const auto *group = t->GetGameObject()->GetComponent<CanvasGroup>();
        if (group && group->IsActiveAndEnabled() && !group->Interactable()) return false;
    }
    return true;
}

void Selectable::SetTargetGraphic(Graphic *graphic) {
    // The old graphic goes back to white, or it would keep the last state's tint.
    if (_targetGraphic && _targetGraphic != graphic) _targetGraphic->SetTint(glm::vec4(1.0f));
    _targetGraphic = graphic;
    ApplyState();
}

void Selectable::SetColors(const ColorBlock &colors) {
    _colors = colors;
    ApplyState();
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (_pressed) return State::Pressed;
    if (_hovered) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyState() {
    if (!_targetGraphic) return;
    switch (CurrentState()) {
    case State::Normal:
        _targetGraphic->SetTint(_colors.normal);
        break;
    case State::Highlighted:
        _targetGraphic->SetTint(_colors.highlighted);
        break;
    case State::Pressed:
        _targetGraphic->SetTint(_colors.pressed);
        break;
    case State::Disabled:
        _targetGraphic->SetTint(_colors.disabled);
        break;
    }
}

void Selectable::Awake() {
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
    _hovered = false;
    _pressed = false;
    ApplyState();
}

void Selectable::Update() { ApplyState(); }

void Selectable::OnPointerEnter(const PointerEventData &) {
    _hovered = true;
    ApplyState();
}

void Selectable::OnPointerExit(const PointerEventData &) {
    _hovered = false;
    ApplyState();
}

void Selectable::OnPointerDown(const PointerEventData &) {
    if (!IsInteractable()) return;
    _pressed = true;
    ApplyState();
}

void Selectable::OnPointerUp(const PointerEventData &) {
    // Cleared even when not interactable, so a control disabled mid-press is not left pressed.
    _pressed = false;
    ApplyState();
}

} // namespace Engine
