/*
 * Fills the message window's parts and wires its buttons, skipping a part that was not set.
 */
#include "ui/Generic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/DefaultButton.h"

#include <utility>

namespace Quorv::Zindar::Windows {

void Generic::SetTitle(std::string_view title) {
    if (_title) _title->SetText(title);
}

void Generic::SetMessage(std::string_view message) {
    if (_message) _message->SetText(message);
}

void Generic::SetButtons(std::string_view leftButtonLabel, std::function<void()> leftButtonOnClicked,
                         std::string_view rightButtonLabel, std::function<void()> rightButtonOnClicked) {
    if (_leftButton) {
        _leftButton->SetLabel(leftButtonLabel);
        _leftButton->SetOnClicked(std::move(leftButtonOnClicked));
    }
    if (!_rightButton) return;
    // The action is set before the label check, so the old one is replaced even when the right
    // button ends up hidden.
    _rightButton->SetOnClicked(std::move(rightButtonOnClicked));
    if (rightButtonLabel.empty()) {
        _rightButton->GetGameObject()->SetActive(false);
        return;
    }
    // Switched on explicitly, since an earlier call with an empty label may have hidden this
    // button.
    _rightButton->GetGameObject()->SetActive(true);
    _rightButton->SetLabel(rightButtonLabel);
}

void Generic::Hide() {
    if (_leftButton) _leftButton->SetOnClicked(nullptr);
    if (_rightButton) _rightButton->SetOnClicked(nullptr);
    Window::Hide();
}

} // namespace Quorv::Zindar::Windows
