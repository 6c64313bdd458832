#pragma once

namespace Engine {

class InputState;
class UiSystem;
struct PointerEventData;

// Interfaces a component implements to hear interface events. An event goes
// to the first enabled component implementing it on the object hit, or on
// the nearest ancestor that has one, so a button hears clicks on its label.

class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(const PointerEventData &data) = 0;

protected:
    ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEventData &data) = 0;

protected:
    ~IPointerExitHandler() = default;
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData &data) = 0;

protected:
    ~IPointerDownHandler() = default;
};

// To what the press went to, wherever the pointer is lifted.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData &data) = 0;

protected:
    ~IPointerUpHandler() = default;
};

// Lifted over what it was pressed on, without a drag in between.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData &data) = 0;

protected:
    ~IPointerClickHandler() = default;
};

// Drag events go to what the press hit, wherever the pointer moves.
class IBeginDragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData &data) = 0;

protected:
    ~IBeginDragHandler() = default;
};

class IDragHandler {
public:
    virtual void OnDrag(const PointerEventData &data) = 0;

protected:
    ~IDragHandler() = default;
};

class IEndDragHandler {
public:
    virtual void OnEndDrag(const PointerEventData &data) = 0;

protected:
    ~IEndDragHandler() = default;
};

// Selection (keyboard focus). A selected component deselects itself when it
// is disabled, so the system never holds a component that went away.
class ISelectHandler {
public:
    virtual void OnSelect(UiSystem &system) = 0;

protected:
    ~ISelectHandler() = default;
};

class IDeselectHandler {
public:
    virtual void OnDeselect(UiSystem &system) = 0;

protected:
    ~IDeselectHandler() = default;
};

// Each frame while selected: the keys and text of the frame. Escape goes to
// it instead of raising the back event.
class IUpdateSelectedHandler {
public:
    virtual void OnUpdateSelected(const InputState &input, UiSystem &system) = 0;

protected:
    ~IUpdateSelectedHandler() = default;
};

} // namespace Engine
