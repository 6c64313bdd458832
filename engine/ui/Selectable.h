#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

#include <glm/vec4.hpp>

namespace Engine {

class Graphic;

// Tints per state, multiplied into the target graphic's colour.
struct ColorBlock {
    glm::vec4 normal{1.0f};
    glm::vec4 highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// Base of the controls: tracks hover and press, tints its target graphic for
// the state (the graphic on its own object unless one is set) and answers
// whether it takes input (its own switch and every canvas group above).
class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool IsInteractable() const; // includes the groups above
    Graphic *TargetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(Graphic *graphic);
    const ColorBlock &Colors() const { return _colors; }
    void SetColors(const ColorBlock &colors);
    State CurrentState() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override; // follows group changes
    void OnPointerEnter(const PointerEventData &data) override;
    void OnPointerExit(const PointerEventData &data) override;
    void OnPointerDown(const PointerEventData &data) override;
    void OnPointerUp(const PointerEventData &data) override;

protected:
    void ApplyState();

private:
    bool _interactable = true;
    bool _hovered = false;
    bool _pressed = false;
    Graphic *_targetGraphic = nullptr;
    ColorBlock _colors;
};

} // namespace Engine
