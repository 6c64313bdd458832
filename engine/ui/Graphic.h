#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec4.hpp>

namespace Engine {

class UiMeshWriter;
struct UiDrawContext;

// Something an interface element draws. The drawn colour is Color() times the
// tint a selectable sets for its state, its alpha times the groups' alpha.
// Raycast targets take pointers; others let them through.
class Graphic : public Behaviour {
public:
    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }
    glm::vec4 Tint() const { return _tint; }
    void SetTint(glm::vec4 tint) { _tint = tint; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // Appends the element's triangles; the frame rectangle is in local units.
    virtual void Populate(UiMeshWriter &out, const UiDrawContext &context) = 0;

protected:
    // `color` tinted, its alpha faded by the groups above
    glm::vec4 Shade(glm::vec4 color, const UiDrawContext &context) const;

private:
    glm::vec4 _color{1.0f};
    glm::vec4 _tint{1.0f};
    bool _raycastTarget = true;
};

} // namespace Engine
