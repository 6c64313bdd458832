#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/ui/PointerEventData.h"

#include <glm/vec2.hpp>

#include <array>

namespace Engine {

class UiSystem;

// Turns the frame's pointers into interface events: down, up, click (lifted
// over what it was pressed on, without a drag), begin-drag once a pointer
// moves past the threshold, drag and end-drag to what the press hit, and
// enter/exit for the hovering mouse. The mouse is pointer -1, touches keep
// their ids. Targets are held as the objects hit and checked against the
// laid-out tree each frame, so an element that went away just stops hearing.
class EventSystem {
public:
    static constexpr float kDefaultDragThreshold = 10.0f; // window pixels

    explicit EventSystem(UiSystem &system) : _system(system) {}

    void Process(const InputState &input);
    GameObject *ObjectUnder(int pointerId) const;
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels > 0.0f ? pixels : 0.0f; }
    void ForgetInternal(); // drops every press, drag and hover

    // The first enabled component implementing H on the object or its
    // nearest ancestor that has one.
    template <typename H> static H *FindHandler(GameObject *object) {
        for (Transform *t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
            for (const auto &component : t->GetGameObject()->Components()) {
                if (!component->IsActiveAndEnabled()) continue;
                if (auto *handler = dynamic_cast<H *>(component.get())) return handler;
            }
        }
        return nullptr;
    }

private:
    struct Slot {
        bool used = false;
        bool pressed = false;
        bool dragging = false;
        bool seen = false;
        int id = 0;
        glm::vec2 position{0.0f};
        glm::vec2 pressPosition{0.0f};
        GameObject *pressHit = nullptr;
        GameObject *current = nullptr;
    };

    Slot *SlotFor(int id);
    PointerEventData Data(const Slot &slot, glm::vec2 delta) const;
    void Press(Slot &slot);
    void Move(Slot &slot, glm::vec2 delta);
    void Release(Slot &slot);
    void Hover(const InputState &input);

    UiSystem &_system;
    std::array<Slot, InputState::kMaxPointers + 1> _slots{};
    GameObject *_hovered = nullptr;
    bool _mouseSeen = false;
    glm::vec2 _mousePosition{0.0f};
    float _dragThreshold = kDefaultDragThreshold;
};

} // namespace Engine
