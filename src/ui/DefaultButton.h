#pragma once

#include "ui/AudibleButton.h"

#include <glm/vec4.hpp>

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quorv::Zindar::UI {

// The windows' button: a label, a border that greys out while the button is
// off, and click actions given at run time (the authored handlers bound to
// the button control stay whatever is done here).
class DefaultButton : public AudibleButton {
public:
    void Awake() override; // keeps the border's colour; the actions hear the button

    void SetInteractable(bool interactable) override; // the border changes colour at once
    void SetLabel(std::string_view label);
    // Empty: forgets every action given so far. Otherwise adds `onClicked`
    // after the ones already there.
    void SetOnClicked(std::function<void()> onClicked);

    // authored
    void SetParts(Engine::Image *borderImage, Engine::Text *label) {
        _borderImage = borderImage;
        _label = label;
    }
    void SetBorderDisabledColor(glm::vec4 color) { _borderDisabledColor = color; }

    Engine::Text *Label() const { return _label; }
    Engine::Image *BorderImage() const { return _borderImage; }

private:
    void RunClickActions();

    Engine::Image *_borderImage = nullptr;
    glm::vec4 _borderDisabledColor{1.0f};
    Engine::Text *_label = nullptr;
    glm::vec4 _borderOriginalColor{1.0f};

    // An action may clear or add actions (a window hides from its own
    // button): while they run, changes wait until the last one returns.
    std::vector<std::function<void()>> _clickActions;
    std::vector<std::function<void()>> _addedWhileRunning;
    bool _running = false;
    bool _clearedWhileRunning = false;
};

} // namespace Quorv::Zindar::UI
