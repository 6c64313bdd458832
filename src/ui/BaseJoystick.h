#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Quorv::Zindar::UI {

// A floating stick: the base ring jumps under the finger that touches the
// area, the knob follows the drag within the drag radius, and Input() is
// the knob's offset as a fraction of its travel. One finger steers at a
// time; another finger on the area is ignored until the first is lifted.
class BaseJoystick : public Engine::Behaviour,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler,
                     public Engine::IDragHandler {
public:
    struct Authored {
        Engine::RectTransform *canvasRectTransform = nullptr; // gives the canvas size
        Engine::RectTransform *joystickBase = nullptr;        // moves under the finger
        Engine::RectTransform *stick = nullptr;               // child of the base
        float dragRadius = 0.5f;                              // knob travel, fraction of the base's half width
        glm::vec4 idleColor{1.0f};
    };
    // Before the joystick wakes.
    void SetAuthored(const Authored &authored);

    glm::vec2 Input() const { return _input; } // each component -1 … 1 for a round base
    bool IsTouched() const { return _touched; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override; // a finger down when it hides is never lifted here
    void OnPointerDown(const Engine::PointerEventData &data) override;
    void OnDrag(const Engine::PointerEventData &data) override;
    void OnPointerUp(const Engine::PointerEventData &data) override;

protected:
    // Window pixels (top left, y down) to canvas units (bottom left, y up).
    glm::vec2 ScreenToCanvas(glm::vec2 windowPoint) const;
    glm::vec2 CanvasSize() const;
    void ResetJoystick();

private:
    void MoveBaseTo(glm::vec2 windowPoint);

    Engine::RectTransform *_canvasRectTransform = nullptr;
    Engine::RectTransform *_joystickBase = nullptr;
    Engine::RectTransform *_stick = nullptr;
    float _dragRadius = 0.5f;
    glm::vec4 _idleColor{1.0f};
    glm::vec2 _input{0.0f};
    Engine::Image *_joystickBaseImage = nullptr;
    glm::vec4 _joystickBaseOriginalColor{1.0f}; // while touched
    glm::vec2 _joystickBaseOriginalPosition{0.0f};
    glm::vec2 _joystickPosition{0.0f}; // canvas units, where the touch put the base
    glm::vec2 _joystickSizeDeltaHalf{0.0f};
    bool _touched = false;
    int _pointerId = 0; // of the finger that steers, while touched
};

} // namespace Quorv::Zindar::UI
