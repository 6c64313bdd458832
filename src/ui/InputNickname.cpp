/*
 * Turns the text of the nickname field into a sign-up: changes to the field switch confirming on
 * and off, and Enter and the button share one path that signs up, loads the menu and hides the
 * window.
 */
#include "ui/InputNickname.h"

#include "engine/ui/InputField.h"
#include "match/GameManager.h"

namespace Quorv::Zindar::Windows {

// A missing field counts as empty, so confirming stays off.
void InputNickname::Start() { SetConfirmable(_nicknameField && !_nicknameField->GetText().empty()); }

void InputNickname::Show() {
    Window::Show();
    GiveFieldTheKeyboard();
}

void InputNickname::Suggest(std::string_view nickname) {
    if (_nicknameField) _nicknameField->SetText(nickname); // raises the change, which arms confirm
}

void InputNickname::OnNicknameFieldChanged(const std::string &text) { SetConfirmable(!text.empty()); }

void InputNickname::OnNicknameFieldSubmitted(const std::string &) { OnConfirmButtonClicked(); }

void InputNickname::OnConfirmButtonClicked() {
    const std::optional<std::string> nickname = AcceptedNickname();
    if (!nickname) return;
    if (Managers::GameManager *manager = Managers::GameManager::Instance()) {
        manager->SignUp(*nickname);
        manager->LoadMainMenuScene();
    }
    Hide();
}

} // namespace Quorv::Zindar::Windows
