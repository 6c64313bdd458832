#pragma once

#include "ui/Window.h"

namespace Engine {
class GameObject;
}

namespace Quorv::Zindar::Windows {

// The pause window of a match: resume, quit to the main menu (after a
// question) or open the settings over it.
class Pause : public Window {
public:
    // The settings button stays hidden while the game has no settings window.
    void Show() override;

    // Bound to the buttons where the window is laid out.
    void OnResumeButtonClicked();
    void OnQuitButtonClicked();
    void OnSettingsButtonClicked();

    void SetSettingsButton(Engine::GameObject *button) { _settingsButton = button; } // authored

private:
    Engine::GameObject *_settingsButton = nullptr;
};

} // namespace Quorv::Zindar::Windows
