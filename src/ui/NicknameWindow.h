#pragma once

#include "ui/Window.h"

#include <optional>
#include <string>

namespace Engine {
class InputField;
}
namespace Quorv::Zindar::UI {
class DefaultButton;
}

namespace Quorv::Zindar::Windows {

// What the nickname windows share: a nickname field with a confirm button,
// the field taking the keyboard, and the refusal of a blank name with a
// message while the window stays.
class NicknameWindow : public Window {
public:
    // authored
    void SetParts(Engine::InputField *nicknameField, UI::DefaultButton *confirmButton) {
        _nicknameField = nicknameField;
        _confirmButton = confirmButton;
    }
    Engine::InputField *NicknameField() const { return _nicknameField; }
    UI::DefaultButton *ConfirmButton() const { return _confirmButton; }

protected:
    // The player types at once, without hunting for the field.
    void GiveFieldTheKeyboard();
    void SetConfirmable(bool confirmable);
    // A copy of the field's name, since acting on it may end the edit and so
    // touch the field; nullopt, with the refusal shown, for a blank one.
    std::optional<std::string> AcceptedNickname() const;

    Engine::InputField *_nicknameField = nullptr;
    UI::DefaultButton *_confirmButton = nullptr;
};

} // namespace Quorv::Zindar::Windows
