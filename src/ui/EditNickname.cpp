#include "ui/EditNickname.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"
#include "match/GameManager.h"
#include "match/MatchSeams.h"
#include "match/Player.h"
#include "ui/DefaultButton.h"
#include "ui/NicknameRule.h"
#include "ui/UIManager.h"

namespace Quorv::Zindar::Windows {

void EditNickname::Show() {
    Managers::GameManager *manager = Managers::GameManager::Instance();
    const Managers::MatchSeams *seams = manager ? &manager->Seams() : nullptr;
    _currentNickname = seams && seams->savedNickname ? seams->savedNickname().value_or(std::string()) : std::string();
    if (_nicknameField)
        _nicknameField->SetText(_currentNickname);
    if (_confirmButton)
        _confirmButton->SetInteractable(false);
    Window::Show();
    if (Engine::UiSystem *ui = Engine::UiSystem::CurrentOrNull(); ui && _nicknameField)
        ui->SetSelected(_nicknameField->GetGameObject());
}

void EditNickname::OnNicknameFieldSubmitted(const std::string &text) {
    if (text == _currentNickname) {
        Hide(); // nothing to save
        return;
    }
    OnConfirmButtonClicked();
}

void EditNickname::OnNicknameFieldChanged(const std::string &text) {
    if (_confirmButton)
        _confirmButton->SetInteractable(!text.empty() && text != _currentNickname);
}

void EditNickname::OnConfirmButtonClicked() {
    const std::string nickname = _nicknameField ? _nicknameField->GetText() : std::string();
    if (NicknameRule::IsBlank(nickname)) {
        if (Managers::UIManager *ui = Managers::UIManager::Instance())
            ui->ShowMessageWindow(NicknameRule::RefusedTitle, NicknameRule::RefusedMessage);
        return;
    }
    if (Managers::GameManager *manager = Managers::GameManager::Instance()) {
        Managers::MatchSeams &seams = manager->Seams();
        if (seams.setSavedNickname)
            seams.setSavedNickname(nickname);
        if (Managers::UIManager *ui = Managers::UIManager::Instance())
            ui->onNicknameChangedEvent.Raise(nickname);
        if (seams.writeSaveData)
            seams.writeSaveData();
        if (Players::Player *user = manager->GetPlayer(0))
            user->SetNickname(nickname);
    }
    Hide();
}

} // namespace Quorv::Zindar::Windows
