/*
 * Carries out the steps the nickname windows share, each step passing over a field, button or
 * manager that is absent.
 */
#include "ui/NicknameWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"
#include "ui/DefaultButton.h"
#include "ui/NicknameRule.h"
#include "ui/UIManager.h"

namespace Quorv::Zindar::Windows {

void NicknameWindow::GiveFieldTheKeyboard() {
    if (Engine::UiSystem *ui = Engine::UiSystem::CurrentOrNull(); ui && _nicknameField)
        ui->SetSelected(_nicknameField->GetGameObject());
}

void NicknameWindow::SetConfirmable(bool confirmable) {
    if (_confirmButton) _confirmButton->SetInteractable(confirmable);
}

// Without a field the name is empty and so refused like a blank one. An accepted name comes back
// untrimmed, with any spaces at its ends.
std::optional<std::string> NicknameWindow::AcceptedNickname() const {
    std::string nickname = _nicknameField ? _nicknameField->GetText() : std::string();
    if (!NicknameRule::IsBlank(nickname)) return nickname;
    if (Managers::UIManager *ui = Managers::UIManager::Instance())
        ui->ShowMessageWindow(NicknameRule::RefusedTitle, NicknameRule::RefusedMessage);
    return std::nullopt;
}

} // namespace Quorv::Zindar::Windows
