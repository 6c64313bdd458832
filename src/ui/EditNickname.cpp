/*
 * Runs the window for changing the saved nickname. Show loads the current name as the baseline,
 * the change handler allows confirming only a non-empty text that differs from it, and submit and
 * the confirm button share one path that saves, announces and applies the name before closing.
 */
#include "ui/EditNickname.h"

#include "engine/ui/InputField.h"
#include "match/GameManager.h"
#include "match/MatchSeams.h"
#include "match/Player.h"
#include "ui/UIManager.h"

namespace Quorv::Zindar::Windows {

void EditNickname::Show() {
    Managers::GameManager *manager = Managers::GameManager::Instance();
    const Managers::MatchSeams *seams = manager ? &manager->Seams() : nullptr;
    // A missing manager, seam or saved name all give an empty baseline.
    _currentNickname = seams && seams->savedNickname ? seams->savedNickname().value_or(std::string()) : std::string();
    if (_nicknameField) _nicknameField->SetText(_currentNickname);
    // Comes after SetText, so confirm ends up off even if that call raises the change handler.
    SetConfirmable(false);
    Window::Show();
    GiveFieldTheKeyboard();
}

void EditNickname::OnNicknameFieldSubmitted(const std::string &text) {
    if (text == _currentNickname) {
        Hide(); // nothing to save
        return;
    }
    OnConfirmButtonClicked();
}

void EditNickname::OnNicknameFieldChanged(const std::string &text) {
    SetConfirmable(!text.empty() && text != _currentNickname);
}

void EditNickname::OnConfirmButtonClicked() {
    const std::optional<std::string> accepted = AcceptedNickname();
    // Returning here keeps the window open.
    if (!accepted) return;
    const std::string &nickname = *accepted;
    if (Managers::GameManager *manager = Managers::GameManager::Instance()) {
        Managers::MatchSeams &seams = manager->Seams();
        // The new name is set before the write, so that the write can include it.
        if (seams.setSavedNickname) seams.setSavedNickname(nickname);
        if (Managers::UIManager *ui = Managers::UIManager::Instance()) ui->onNicknameChangedEvent.Raise(nickname);
        if (seams.writeSaveData) seams.writeSaveData();
        if (Players::Player *user = manager->GetPlayer(0)) user->SetNickname(nickname);
    }
    Hide();
}

} // namespace Quorv::Zindar::Windows
