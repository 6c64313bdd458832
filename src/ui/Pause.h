#pragma once

#include "ui/Window.h"

#include <glm/vec2.hpp>

namespace Engine {
class GameObject;
class RectTransform;
} // namespace Engine

namespace Quorv::Zindar::Windows {

// The pause window of a match: resume, quit to the main menu (after a
// question) or open the settings over it.
class Pause : public Window {
public:
    // The settings button stays hidden while the game has no settings window.
    void Show() override;

    // Bound to the buttons where the window is laid out. Resuming also
    // closes a settings window opened over the pause.
    void OnResumeButtonClicked();
    void OnQuitButtonClicked();
    void OnSettingsButtonClicked();

    void SetSettingsButton(Engine::GameObject *button) { _settingsButton = button; } // authored
    // The buttons above and below the settings button: they close up over
    // its place while it is hidden (authored).
    void SetNeighbourButtons(Engine::RectTransform *above, Engine::RectTransform *below);

private:
    Engine::GameObject *_settingsButton = nullptr;
    Engine::RectTransform *_above = nullptr;
    Engine::RectTransform *_below = nullptr;
    glm::vec2 _aboveAt{0.0f}, _belowAt{0.0f}; // where they stand beside a shown settings button
};

} // namespace Quorv::Zindar::Windows
