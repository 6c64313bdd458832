#include "ui/InputNickname.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"
#include "match/GameManager.h"
#include "ui/DefaultButton.h"
#include "ui/NicknameRule.h"
#include "ui/UIManager.h"

namespace Quorv::Zindar::Windows {

void InputNickname::Start() {
    if (_confirmButton)
        _confirmButton->SetInteractable(_nicknameField && !_nicknameField->GetText().empty());
}

void InputNickname::Show() {
    Window::Show();
    // the player types at once, without hunting for the field
    if (Engine::UiSystem *ui = Engine::UiSystem::CurrentOrNull(); ui && _nicknameField)
        ui->SetSelected(_nicknameField->GetGameObject());
}

void InputNickname::Suggest(std::string_view nickname) {
    if (_nicknameField)
        _nicknameField->SetText(nickname); // raises the change, which arms confirm
}

void InputNickname::OnNicknameFieldChanged(const std::string &text) {
    if (_confirmButton)
        _confirmButton->SetInteractable(!text.empty());
}

void InputNickname::OnNicknameFieldSubmitted(const std::string &) {
    OnConfirmButtonClicked();
}

void InputNickname::OnConfirmButtonClicked() {
    // a copy: signing up may end the edit and so touch the field
    const std::string nickname = _nicknameField ? _nicknameField->GetText() : std::string();
    if (NicknameRule::IsBlank(nickname)) {
        if (Managers::UIManager *ui = Managers::UIManager::Instance())
            ui->ShowMessageWindow(NicknameRule::RefusedTitle, NicknameRule::RefusedMessage);
        return;
    }
    if (Managers::GameManager *manager = Managers::GameManager::Instance()) {
        manager->SignUp(nickname);
        manager->LoadMainMenuScene();
    }
    Hide();
}

} // namespace Quorv::Zindar::Windows
