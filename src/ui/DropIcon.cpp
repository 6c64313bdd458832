/*
 * Switches the object's local scale between the active one and the resting one, which Awake must
 * have stored before the first switch.
 */
#include "ui/DropIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Quorv::Zindar::UI {

void DropIcon::Awake() {
    _rectTransform = GetComponent<Engine::RectTransform>();
    _originalScale = GetTransform()->LocalScale();
}

void DropIcon::SetIsActive(bool active) {
    _isActive = active;
    GetTransform()->SetLocalScale(active ? _activeScale : _originalScale);
}

} // namespace Quorv::Zindar::UI
