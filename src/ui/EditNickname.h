#pragma once

#include "ui/NicknameWindow.h"

#include <string>

namespace Quorv::Zindar::Windows {

// The main menu's nickname window: shows the saved nickname and lets the
// user confirm a different one, which is saved, announced through the
// interface manager's nickname-changed event and given to the user's
// participant. The field has the keyboard when the window opens; Enter
// confirms; a blank name is refused with a message and the window stays.
class EditNickname : public NicknameWindow {
public:
    void Show() override; // the field shows the saved nickname and has the keyboard; confirm off

    // Bound to the field's change and submit and the confirm button where the window is laid out.
    void OnNicknameFieldChanged(const std::string &text);
    void OnNicknameFieldSubmitted(const std::string &text); // an unchanged name just closes
    void OnConfirmButtonClicked();

    const std::string &CurrentNickname() const { return _currentNickname; }

private:
    std::string _currentNickname;
};

} // namespace Quorv::Zindar::Windows
