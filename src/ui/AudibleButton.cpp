/*
 * Hooks its click handler to the button once the base class has woken, then plays the assigned
 * clip if the button is interactable.
 */
#include "ui/AudibleButton.h"

#include "engine/ui/Button.h"
#include "fx/AudioManager.h"

namespace Quorv::Zindar::UI {

void AudibleButton::Awake() {
    CustomButton::Awake();
    if (GetButton()) GetButton()->OnClick().Subscribe(this, &AudibleButton::OnClick);
}

void AudibleButton::OnClick() {
    if (!_onClickSound || !GetButton() || !GetButton()->IsInteractable()) return;
    if (Managers::AudioManager *audio = Managers::AudioManager::Instance()) audio->PlayGlobalEffect(_onClickSound);
}

} // namespace Quorv::Zindar::UI
