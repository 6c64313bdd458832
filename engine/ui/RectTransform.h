#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec2.hpp>

namespace Engine {

// An interface rectangle laid on its object's Transform: size and anchored
// position in reference pixels, pivot in 0..1.
class RectTransform : public Behaviour {
public:
    glm::vec2 Size() const { return _size; }
    void SetSize(glm::vec2 size) { _size = size; }
    glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 position) { _anchoredPosition = position; }
    glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 pivot) { _pivot = pivot; }

private:
    glm::vec2 _size{100.0f, 100.0f};
    glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _pivot{0.5f};
};

} // namespace Engine
