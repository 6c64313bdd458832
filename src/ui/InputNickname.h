#pragma once

#include "ui/NicknameWindow.h"

#include <string>
#include <string_view>

namespace Quorv::Zindar::Windows {

// The first-start window: the user types a nickname and confirms it (the
// button or Enter), which signs them up and opens the main menu. The field
// has the keyboard when the window opens; a blank name is refused with a
// message and the window stays.
class InputNickname : public NicknameWindow {
public:
    void Start() override; // confirm follows the field's text
    void Show() override;  // and gives the field the keyboard

    // A name to start from (the command line's); the player may change it.
    void Suggest(std::string_view nickname);

    // Bound to the field's change and submit and the confirm button where the window is laid out.
    void OnNicknameFieldChanged(const std::string &text);
    void OnNicknameFieldSubmitted(const std::string &text);
    void OnConfirmButtonClicked();
};

} // namespace Quorv::Zindar::Windows
