#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec3.hpp>

namespace Engine {
class RectTransform;
}

namespace Quorv::Zindar::UI {

// Where a swiped pickup skill is dropped: it grows while the finger is over
// it and shrinks back when the finger leaves or it is hidden.
class DropIcon : public Engine::Behaviour {
public:
    void SetActiveScale(glm::vec3 scale) { _activeScale = scale; } // before it wakes

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active);

    void Awake() override;
    void OnDisable() override { SetIsActive(false); }

private:
    glm::vec3 _activeScale{1.0f};
    bool _isActive = false;
    glm::vec3 _originalScale{1.0f};
    Engine::RectTransform *_rectTransform = nullptr;
};

} // namespace Quorv::Zindar::UI
