/*
 * Turns pointer events and frame time into taps and holds through one state. A press starts as
 * Touching; a drag makes it Swiping, and Update makes it Holding once the threshold is reached.
 * The release raises a tap only if the state is still Touching. While the button is not
 * interactable, pointer events and time are ignored.
 */
#include "ui/SkillButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace Quorv::Zindar::UI {

void SkillButton::SetAuthored(const Authored &authored) {
    _canvasRectTransform = authored.canvasRectTransform;
    _onTouchColor = authored.onTouchColor;
    _disabledColor = authored.disabledColor;
    _holdThreshold = authored.holdThreshold;
    // Written as a negated test so that NaN, which fails every comparison, is replaced along with
    // negative values.
    if (!(_holdThreshold >= 0.0f)) {
        Engine::Log::Warn("skill button '{}': hold threshold {} is not a time; set it to seconds >= 0 (using 0.3)",
                          GetGameObject()->Name(), authored.holdThreshold);
        _holdThreshold = 0.3f;
    }
}

void SkillButton::Awake() {
    _buttonImage = GetComponent<Engine::Image>();
    if (!_buttonImage) {
        Engine::Log::Warn("skill button '{}' has no Image on its object; add one to show its state",
                          GetGameObject()->Name());
        return;
    }
    // Remembered before any state tints the image: SetButtonColor does nothing until the image is
    // found here.
    _originalColor = _buttonImage->Color();
}

void SkillButton::SetButtonColor(glm::vec4 color) {
    if (_buttonImage) _buttonImage->SetColor(color);
}

void SkillButton::SetInteractable(bool interactable) {
    _interactable = interactable;
    SetButtonColor(interactable ? _originalColor : _disabledColor);
}

// Also clears a press whose release came while the button was off, since OnPointerUp ignores that
// release and leaves state and time as they were.
void SkillButton::ResetButton() {
    _currentState = State::Idle;
    _holdTime = 0.0f;
    // a press cut short keeps no pressed look
    SetButtonColor(_interactable ? _originalColor : _disabledColor);
}

void SkillButton::Update() {
    if (!_interactable || _currentState == State::Idle) return;
    _holdTime += Engine::Time::DeltaTime();
    // With a threshold of 0.3 and frames of 0.125 seconds, the third update reaches 0.375 and
    // raises the first hold.
    if (_holdTime < _holdThreshold || _currentState == State::Swiping) return;
    _currentState = State::Holding;
    _onHoldEvent.Raise();
}

void SkillButton::OnPointerDown(const Engine::PointerEventData &) {
    if (!_interactable) return;
    _currentState = State::Touching;
    SetButtonColor(_onTouchColor);
}

void SkillButton::OnDrag(const Engine::PointerEventData &) {
    if (!_interactable || _currentState == State::Holding) return;
    _currentState = State::Swiping;
}

void SkillButton::OnPointerUp(const Engine::PointerEventData &) {
    if (!_interactable) return;
    SetButtonColor(_originalColor);
    if (_currentState == State::Touching) _onTapEvent.Raise();
    _currentState = State::Idle;
    _holdTime = 0.0f;
}

} // namespace Quorv::Zindar::UI
