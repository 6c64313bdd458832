/*
 * Follows each pointer from press to lift and calls the handlers of the elements involved. Process
 * runs once a frame: it updates the mouse hover first, then takes each pointer through press, move
 * and release, in that order, so a tap that starts and ends within one frame still gets all its
 * events. What must last between frames lives in a fixed array of slots, one per pointer id, and a
 * slot is freed once its pointer is no longer listed. Objects remembered from earlier frames are
 * checked against the tree before their handlers are looked up.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiSystem.h"

#include <glm/geometric.hpp>

namespace Engine {

namespace {

// A null object is below nothing, so a press on empty space also clears the selection.
bool IsSelfOrBelow(const GameObject *object, const GameObject *ancestor) {
    for (const Transform *t = object ? &object->GetTransform() : nullptr; t; t = t->Parent())
        if (t->GetGameObject() == ancestor) return true;
    return false;
}

} // namespace

// Returns the slot already held by this id, else claims the first free one; null when all are
// taken, and Process then skips that pointer.
EventSystem::Slot *EventSystem::SlotFor(int id) {
    for (Slot &slot : _slots)
        if (slot.used && slot.id == id) return &slot;
    for (Slot &slot : _slots) {
        if (slot.used) continue;
        slot = Slot{};
        slot.used = true;
        slot.id = id;
        return &slot;
    }
    return nullptr;
}

PointerEventData EventSystem::Data(const Slot &slot, glm::vec2 delta) const {
    PointerEventData data;
    data.pointerId = slot.id;
    data.position = slot.position;
    data.pressPosition = slot.pressPosition;
    data.delta = delta;
    data.pressObject = slot.pressHit;
    data.current = slot.current;
    data.dragging = slot.dragging;
    data.system = &_system;
    return data;
}

void EventSystem::Process(const InputState &input) {
    for (Slot &slot : _slots) slot.seen = false;
    Hover(input);
    for (const Pointer &pointer : input.Pointers()) {
        const int id = pointer.IsMouse() ? PointerEventData::kMouse : pointer.id;
        Slot *slot = SlotFor(id);
        if (!slot) continue;
        slot->seen = true;
        // A new press wipes whatever the slot still held from an earlier one with the same id.
        // Starting from the press position makes the delta below cover any movement since the
        // press.
        if (pointer.pressed) {
            *slot = Slot{};
            slot->used = slot->seen = true;
            slot->id = id;
            slot->position = slot->pressPosition = pointer.pressPosition;
            Press(*slot);
        }
        const glm::vec2 delta = pointer.position - slot->position;
        slot->position = pointer.position;
        slot->current = _system.Raycast(pointer.position);
        if (delta != glm::vec2(0.0f)) Move(*slot, delta);
        if (pointer.released) Release(*slot);
    }
    // a pointer gone from the list was lifted last frame (or lost with the focus)
    for (Slot &slot : _slots)
        if (slot.used && !slot.seen) slot = Slot{};
}

void EventSystem::Press(Slot &slot) {
    GameObject *hit = _system.Raycast(slot.pressPosition);
    slot.pressed = true;
    slot.dragging = false;
    slot.pressHit = hit;
    slot.current = hit;
    // focus leaves the selected element when a press lands anywhere else
    if (GameObject *selected = _system.Selected(); selected && !IsSelfOrBelow(hit, selected))
        _system.SetSelected(nullptr);
    // Runs after the old focus is cleared, so a handler that selects its own element here keeps
    // the selection.
    if (auto *handler = FindHandler<IPointerDownHandler>(hit)) handler->OnPointerDown(Data(slot, glm::vec2(0.0f)));
}

void EventSystem::Move(Slot &slot, glm::vec2 delta) {
    if (!slot.pressed) return;
    const bool live = _system.IsInTree(slot.pressHit);
    // Measured in a straight line from the press, not along the path: at the default threshold of
    // 10, a press at (100, 100) becomes a drag at (106, 108). Once set, the flag stays until
    // release, so moving back does not turn the drag into a click.
    if (!slot.dragging && glm::distance(slot.position, slot.pressPosition) >= _dragThreshold) {
        slot.dragging = true;
        if (auto *handler = live ? FindHandler<IBeginDragHandler>(slot.pressHit) : nullptr)
            handler->OnBeginDrag(Data(slot, delta));
    }
    // The frame that begins a drag falls through to here, so OnDrag follows OnBeginDrag at once
    // with the same delta.
    if (!slot.dragging || !live) return;
    if (auto *handler = FindHandler<IDragHandler>(slot.pressHit)) handler->OnDrag(Data(slot, delta));
}

void EventSystem::Release(Slot &slot) {
    if (!slot.pressed) return;
    // Taken before the slot is reset below, so the end-drag handler still sees dragging as true.
    const PointerEventData data = Data(slot, glm::vec2(0.0f));
    const bool live = _system.IsInTree(slot.pressHit);
    if (auto *handler = live ? FindHandler<IPointerUpHandler>(slot.pressHit) : nullptr) handler->OnPointerUp(data);
    if (!slot.dragging && live && slot.current) {
        auto *pressed = FindHandler<IPointerClickHandler>(slot.pressHit);
        // Handlers are compared rather than objects: pressing a button's label and lifting over
        // its background is still a click. The null test keeps two places without a handler from
        // matching.
        if (pressed && pressed == FindHandler<IPointerClickHandler>(slot.current)) pressed->OnPointerClick(data);
    }
    if (auto *handler = slot.dragging && live ? FindHandler<IEndDragHandler>(slot.pressHit) : nullptr)
        handler->OnEndDrag(data);
    // the slot stays until the pointer leaves the list, so "what is under
    // this pointer" still answers in the frame it was lifted
    slot.pressed = false;
    slot.dragging = false;
    slot.pressHit = nullptr;
}

void EventSystem::Hover(const InputState &input) {
    const glm::vec2 mouse = input.MousePosition();
    // Until the position leaves its initial (0, 0) or pointer 0 appears, nothing is hovered, so
    // whatever lies at that corner gets no false enter event.
    if (mouse != _mousePosition || input.FindPointer(0)) _mouseSeen = true;
    _mousePosition = mouse;
    if (!_mouseSeen) return;
    GameObject *now = _system.Raycast(mouse);
    if (now == _hovered) return;
    // An element that left the tree since the last frame gets no exit event.
    GameObject *before = _system.IsInTree(_hovered) ? _hovered : nullptr;
    _hovered = now;
    auto *enterBefore = FindHandler<IPointerEnterHandler>(before);
    auto *enterNow = FindHandler<IPointerEnterHandler>(now);
    if (enterBefore == enterNow) return; // moved within one element's parts
    PointerEventData data;
    data.position = mouse;
    data.current = now;
    data.system = &_system;
    if (auto *exit = FindHandler<IPointerExitHandler>(before)) exit->OnPointerExit(data);
    if (enterNow) enterNow->OnPointerEnter(data);
}

// Answers from the raycasts of the last Process. The mouse falls back to the hovered object when
// it has no slot.
GameObject *EventSystem::ObjectUnder(int pointerId) const {
    for (const Slot &slot : _slots)
        if (slot.used && slot.id == pointerId) return slot.current;
    return pointerId == PointerEventData::kMouse && _mouseSeen ? _hovered : nullptr;
}

// A pointer still held down gets a fresh slot in the next Process, and without a new press its
// moves and lift raise nothing.
void EventSystem::ForgetInternal() {
    _slots.fill(Slot{});
    _hovered = nullptr;
}

} // namespace Engine
