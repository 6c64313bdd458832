#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

#include <glm/vec4.hpp>

#include <cstdint>

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Quorv::Zindar::UI {

// A skill button that tells a tap (let go before the hold threshold, no
// drag) from a hold (the hold event fires on every frame from the threshold
// on). A drag turns a press into a swipe, which fires nothing here; a hold
// that has started never turns into a swipe.
class SkillButton : public Engine::Behaviour,
                    public Engine::IPointerDownHandler,
                    public Engine::IPointerUpHandler,
                    public Engine::IDragHandler {
public:
    enum class State : std::int32_t { Holding = 0, Idle = 1, Swiping = 2, Touching = 3 };

    struct Authored {
        Engine::RectTransform *canvasRectTransform = nullptr;
        glm::vec4 onTouchColor{1.0f};
        glm::vec4 disabledColor{1.0f};
        float holdThreshold = 0.3f; // seconds
    };
    // Before the button wakes.
    void SetAuthored(const Authored &authored);

    // Bound where the interface is laid out.
    Engine::Event<> &OnTapEvent() { return _onTapEvent; }
    Engine::Event<> &OnHoldEvent() { return _onHoldEvent; }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    virtual void ResetButton();

    void Awake() override;
    void Update() override;
    void OnPointerDown(const Engine::PointerEventData &data) override;
    void OnDrag(const Engine::PointerEventData &data) override;
    void OnPointerUp(const Engine::PointerEventData &data) override;

    State CurrentState() const { return _currentState; }
    float HoldTime() const { return _holdTime; }

protected:
    void SetCurrentState(State state) { _currentState = state; }
    void SetButtonColor(glm::vec4 color);

private:
    Engine::RectTransform *_canvasRectTransform = nullptr;
    glm::vec4 _onTouchColor{1.0f};
    glm::vec4 _disabledColor{1.0f};
    float _holdThreshold = 0.3f; // seconds
    Engine::Event<> _onTapEvent;
    Engine::Event<> _onHoldEvent;
    Engine::Image *_buttonImage = nullptr;
    State _currentState = State::Idle;
    float _holdTime = 0.0f; // seconds since the press
    bool _interactable = true;
    glm::vec4 _originalColor{1.0f};
};

} // namespace Quorv::Zindar::UI
