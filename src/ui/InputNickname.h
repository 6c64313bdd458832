#pragma once

#include "ui/Window.h"

#include <string>

namespace Engine {
class InputField;
}
namespace Quorv::Zindar::UI {
class DefaultButton;
}

namespace Quorv::Zindar::Windows {

// The first-start window: the user types a nickname and confirms it, which
// signs them up and opens the main menu.
class InputNickname : public Window {
public:
    void Start() override; // confirm starts off

    // Bound to the field's change and the confirm button where the window is laid out.
    void OnNicknameFieldChanged(const std::string &text);
    void OnConfirmButtonClicked();

    // authored
    void SetParts(Engine::InputField *nicknameField, UI::DefaultButton *confirmButton) {
        _nicknameField = nicknameField;
        _confirmButton = confirmButton;
    }
    Engine::InputField *NicknameField() const { return _nicknameField; }
    UI::DefaultButton *ConfirmButton() const { return _confirmButton; }

private:
    Engine::InputField *_nicknameField = nullptr;
    UI::DefaultButton *_confirmButton = nullptr;
};

} // namespace Quorv::Zindar::Windows
