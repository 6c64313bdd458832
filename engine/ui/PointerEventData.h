#pragma once

#include <glm/vec2.hpp>

namespace Engine {

class GameObject;
class UiSystem;

// What a handler hears about a pointer. Positions are window pixels from the
// top left.
struct PointerEventData {
    static constexpr int kMouse = -1;

    int pointerId = kMouse; // the mouse, or a touch's id from 1
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};             // movement this frame
    GameObject *pressObject = nullptr; // what the press hit
    GameObject *current = nullptr;     // what lies under the pointer now
    bool dragging = false;             // moved past the drag threshold since the press
    UiSystem *system = nullptr;
};

} // namespace Engine
