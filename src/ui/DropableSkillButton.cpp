/*
 * Adds dropping to the skill button by tracking whether the finger is over the drop icon.
 * OnBeginDrag reveals the icon, OnDrag keeps its active flag in step with the object under the
 * pointer, and OnPointerUp raises the swipe event if that flag is still set, then hides the icon
 * and lets the base class finish.
 */
#include "ui/DropableSkillButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "ui/DropIcon.h"

namespace Quorv::Zindar::UI {

void DropableSkillButton::Start() {
    if (!_dropIcon)
        Engine::Log::Warn("pickup-skill button '{}' has no drop icon; swipes will drop nothing",
                          GetGameObject()->Name());
    ShowDropIcon(false);
}

void DropableSkillButton::ShowDropIcon(bool show) {
    if (_dropIcon) _dropIcon->GetGameObject()->SetActive(show);
}

bool DropableSkillButton::IsOverDropIcon(const Engine::GameObject *object) const {
    if (!_dropIcon || !object) return false;
    // the icon's own picture may be a child of it
    for (const Engine::Transform *t = &object->GetTransform(); t; t = t->Parent())
        if (t->GetGameObject() == _dropIcon->GetGameObject()) return true;
    return false;
}

void DropableSkillButton::OnBeginDrag(const Engine::PointerEventData &) {
    if (!Interactable() || CurrentState() == State::Holding) return;
    ShowDropIcon(true);
}

void DropableSkillButton::OnDrag(const Engine::PointerEventData &data) {
    SkillButton::OnDrag(data);
    if (!Interactable() || CurrentState() == State::Holding || !_dropIcon) return;
    const bool over = IsOverDropIcon(data.current);
    // Set on changes only, so moving about within the icon does not set the flag again.
    if (over != _dropIcon->IsActive()) _dropIcon->SetIsActive(over);
}

void DropableSkillButton::OnPointerUp(const Engine::PointerEventData &data) {
    if (Interactable()) {
        // The flag comes from the last drag, not from this release, and the state is read before
        // the base class handles the release.
        if (CurrentState() == State::Swiping && _dropIcon && _dropIcon->IsActive()) {
            _onSwipeEvent.Raise();
            _dropIcon->SetIsActive(false);
        }
        ShowDropIcon(false);
    }
    SkillButton::OnPointerUp(data);
}

void DropableSkillButton::ResetButton() {
    SkillButton::ResetButton();
    ShowDropIcon(false);
}

} // namespace Quorv::Zindar::UI
