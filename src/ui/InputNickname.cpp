#include "ui/InputNickname.h"

#include "engine/ui/InputField.h"
#include "match/GameManager.h"
#include "ui/DefaultButton.h"

namespace Quorv::Zindar::Windows {

void InputNickname::Start() {
    if (_confirmButton)
        _confirmButton->SetInteractable(false);
}

void InputNickname::OnNicknameFieldChanged(const std::string &text) {
    if (_confirmButton)
        _confirmButton->SetInteractable(!text.empty());
}

void InputNickname::OnConfirmButtonClicked() {
    if (Managers::GameManager *manager = Managers::GameManager::Instance()) {
        // a copy: signing up may end the edit and so touch the field
        const std::string nickname = _nicknameField ? _nicknameField->GetText() : std::string();
        manager->SignUp(nickname);
        manager->LoadMainMenuScene();
    }
    Hide();
}

} // namespace Quorv::Zindar::Windows
