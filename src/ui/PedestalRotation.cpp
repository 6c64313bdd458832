/*
 * Turns sideways pointer movement into pedestal rotation, each drag event adding the step since
 * the previous one.
 */
#include "ui/PedestalRotation.h"

#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiScreen.h"

namespace Quorv::Zindar::UI {

void PedestalRotation::OnPointerDown(const Engine::PointerEventData &data) { _lastPosition = data.position.x; }

void PedestalRotation::OnDrag(const Engine::PointerEventData &data) {
    const float width = Engine::UiScreen::WindowSize().x;
    if (_pedestal && width > 0.0f) {
        // At speed 180 in a 1000-pixel window, a step of 100 pixels right gives -18 degrees.
        const float turn = -((data.position.x - _lastPosition) / width * _rotateSpeed);
        _pedestal->Rotate(glm::vec3(0.0f, 1.0f, 0.0f), turn, Engine::Space::Self);
    }
    _lastPosition = data.position.x;
}

} // namespace Quorv::Zindar::UI
