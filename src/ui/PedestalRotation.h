#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {
class Transform;
}

namespace Quorv::Zindar::UI {

// Turns the car shop's pedestal by dragging across the screen: a drag over
// the whole screen width turns it by the rotate speed, to the right turning
// it the negative way.
class PedestalRotation : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IDragHandler {
public:
    void OnPointerDown(const Engine::PointerEventData &data) override;
    void OnDrag(const Engine::PointerEventData &data) override;

    // authored
    void SetPedestal(Engine::Transform *pedestal) { _pedestal = pedestal; }
    void SetRotateSpeed(float degrees) { _rotateSpeed = degrees; } // per screen width

private:
    Engine::Transform *_pedestal = nullptr;
    float _rotateSpeed = 1.0f;
    float _lastPosition = 0.0f; // window pixels
};

} // namespace Quorv::Zindar::UI
