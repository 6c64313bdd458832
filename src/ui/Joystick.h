#pragma once

#include "engine/core/Behaviour.h"
#include "ui/BaseJoystick.h"

#include <cstdint>

namespace Engine {
class RectTransform;
}

namespace Quorv::Zindar::UI {

class Controls;

// The steering stick of the touch controls. Its own rectangle is the touch
// area, made half the canvas wide, and every frame its input steers the
// controls' target.
class Joystick : public BaseJoystick {
public:
    void SetControls(Controls *controls) { _controls = controls; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FitTouchArea();

    Controls *_controls = nullptr;
    Engine::RectTransform *_rectTransform = nullptr; // the touch area
    std::uint64_t _fittedScreenVersion = 0;
};

} // namespace Quorv::Zindar::UI
