/*
 * Fits the stick's touch rectangle to the canvas and hands its input to the controls each frame,
 * refitting first when the screen version differs from the last fit.
 */
#include "ui/Joystick.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "ui/Controls.h"

namespace Quorv::Zindar::UI {

void Joystick::Awake() {
    BaseJoystick::Awake();
    _rectTransform = GetComponent<Engine::RectTransform>();
}

void Joystick::Start() {
    BaseJoystick::Start();
    FitTouchArea();
}

void Joystick::FitTouchArea() {
    // Stored before the rectangle check, so a stick without one does not try again every frame.
    _fittedScreenVersion = Engine::UiScreen::Version();
    if (!_rectTransform) return;
    _rectTransform->SetSize({CanvasSize().x * 0.5f, _rectTransform->Size().y});
}

void Joystick::Update() {
    // a turned or resized screen changes the canvas width
    if (Engine::UiScreen::Version() != _fittedScreenVersion) FitTouchArea();
    if (_controls) _controls->SteerInternal(Input(), IsTouched());
}

} // namespace Quorv::Zindar::UI
