#pragma once

#include "ui/Window.h"

#include <functional>
#include <string_view>

namespace Engine {
class Text;
}
namespace Quorv::Zindar::UI {
class DefaultButton;
}

namespace Quorv::Zindar::Windows {

// The message window: a title, a message and one or two buttons. Hiding
// forgets both buttons' actions, so a window reused from the pool runs only
// what its next caller gives it.
class Generic : public Window {
public:
    void SetTitle(std::string_view title);
    void SetMessage(std::string_view message);
    // An empty right label hides the right button.
    void SetButtons(std::string_view leftButtonLabel, std::function<void()> leftButtonOnClicked,
                    std::string_view rightButtonLabel, std::function<void()> rightButtonOnClicked);
    void Hide() override;

    // authored
    void SetParts(UI::DefaultButton *leftButton, UI::DefaultButton *rightButton, Engine::Text *title,
                  Engine::Text *message) {
        _leftButton = leftButton;
        _rightButton = rightButton;
        _title = title;
        _message = message;
    }
    UI::DefaultButton *LeftButton() const { return _leftButton; }
    UI::DefaultButton *RightButton() const { return _rightButton; }
    Engine::Text *Title() const { return _title; }
    Engine::Text *Message() const { return _message; }

private:
    UI::DefaultButton *_leftButton = nullptr;
    UI::DefaultButton *_rightButton = nullptr;
    Engine::Text *_title = nullptr;
    Engine::Text *_message = nullptr;
};

} // namespace Quorv::Zindar::Windows
