/*
 * Works out how many window pixels one interface unit takes, and keeps the canvas registered with
 * the UI system while it is enabled. The scale is computed afresh on each call, so a window resize
 * needs no notification. Awake stretches the RectTransform, which must therefore already be on the
 * object.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Canvas::SetReferenceResolution(glm::vec2 resolution) {
    // Written as a negated test so that NaN is refused too.
    if (!(resolution.x > 0.0f) || !(resolution.y > 0.0f)) {
        Log::Error("Canvas '{}': reference resolution {}x{} is not positive; kept {}x{}", GetGameObject()->Name(),
                   resolution.x, resolution.y, _referenceResolution.x, _referenceResolution.y);
        return;
    }
    _referenceResolution = resolution;
}

void Canvas::SetMatchWidthOrHeight(float match) { _match = match < 0.0f ? 0.0f : (match > 1.0f ? 1.0f : match); }

void Canvas::SetMinScaleFactor(float scale) { _minScale = scale > 0.0f ? scale : 0.0f; }

float Canvas::ScaleFactorFor(glm::vec2 window, glm::vec2 reference, float match, float minScale) {
    if (!(window.x > 0.0f) || !(window.y > 0.0f) || !(reference.x > 0.0f) || !(reference.y > 0.0f)) return 1.0f;
    // in log space a window twice as wide and half as high averages to 1
    const float logWidth = std::log2(window.x / reference.x);
    const float logHeight = std::log2(window.y / reference.y);
    // Window 2560x720 on reference 1280x720 at match 0.5: logs 1 and 0 blend to 0.5, giving about
    // 1.41. The minimum applies last, so it overrides the blend.
    return std::max(std::exp2(logWidth + (logHeight - logWidth) * match), minScale);
}

float Canvas::ScaleFactor() const {
    return ScaleFactorFor(UiScreen::WindowSize(), _referenceResolution, _match, _minScale);
}

void Canvas::Awake() {
    if (auto *rect = GetComponent<RectTransform>()) {
        rect->Stretch();
        return;
    }
    Log::Warn("Canvas '{}' has no RectTransform: add one before the canvas; its children lay out in the window",
              GetGameObject()->Name());
}

void Canvas::OnEnable() {
    // With no current system the canvas stays unregistered until it is enabled again.
    if (UiSystem *system = UiSystem::CurrentOrNull()) system->RegisterInternal(*this);
}

void Canvas::OnDisable() {
    if (UiSystem *system = UiSystem::CurrentOrNull()) system->UnregisterInternal(*this);
}

} // namespace Engine
