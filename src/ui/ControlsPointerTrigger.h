#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

namespace Quorv::Zindar::UI {

// Raises an event when a pointer goes down on its object and when that
// pointer is lifted (wherever it is): the drift button's hold.
class ControlsPointerTrigger : public Engine::Behaviour,
                               public Engine::IPointerDownHandler,
                               public Engine::IPointerUpHandler {
public:
    Engine::Event<> &OnPointerDownEvent() { return _onPointerDown; }
    Engine::Event<> &OnPointerUpEvent() { return _onPointerUp; }
    bool Held() const { return _held; }

    void OnPointerDown(const Engine::PointerEventData &data) override;
    void OnPointerUp(const Engine::PointerEventData &data) override;
    void OnDisable() override { _held = false; }

private:
    Engine::Event<> _onPointerDown;
    Engine::Event<> _onPointerUp;
    bool _held = false;
    int _pointerId = 0; // of the finger holding it
};

} // namespace Quorv::Zindar::UI
