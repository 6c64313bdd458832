/*
 * Runs a list of click actions from the engine button's click and recolours the border with the
 * interactable state. SetOnClicked edits the list directly when idle, but during a run it only
 * records the change, which RunClickActions applies afterwards.
 */
#include "ui/DefaultButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <utility>

namespace Quorv::Zindar::UI {

void DefaultButton::Awake() {
    AudibleButton::Awake();
    // Has to be read before the border is first greyed, as SetInteractable(true) paints this
    // colour back.
    if (_borderImage) _borderOriginalColor = _borderImage->Color();
    if (GetButton()) GetButton()->OnClick().Subscribe(this, &DefaultButton::RunClickActions);
}

void DefaultButton::SetInteractable(bool interactable) {
    AudibleButton::SetInteractable(interactable);
    if (_borderImage) _borderImage->SetColor(interactable ? _borderOriginalColor : _borderDisabledColor);
}

void DefaultButton::SetLabel(std::string_view label) {
    if (_label) _label->SetText(label);
}

void DefaultButton::SetOnClicked(std::function<void()> onClicked) {
    if (!_running) {
        if (onClicked)
            _clickActions.push_back(std::move(onClicked));
        else
            _clickActions.clear();
        return;
    }
    if (onClicked) {
        _addedWhileRunning.push_back(std::move(onClicked));
        return;
    }
    // A clear also drops additions queued earlier in this run, but not later ones: add A, clear,
    // add B leaves only B.
    _clearedWhileRunning = true;
    _addedWhileRunning.clear();
}

void DefaultButton::RunClickActions() {
    if (_running) return; // a click raised from inside an action
    _running = true;
    // A clear skips the remaining actions, yet the list stays intact until the loop ends, since
    // the running action lives in it.
    for (std::size_t i = 0; i < _clickActions.size() && !_clearedWhileRunning; ++i) _clickActions[i]();
    _running = false;
    if (_clearedWhileRunning) _clickActions.clear();
    _clearedWhileRunning = false;
    for (auto &action : _addedWhileRunning) _clickActions.push_back(std::move(action));
    _addedWhileRunning.clear();
}

} // namespace Quorv::Zindar::UI
