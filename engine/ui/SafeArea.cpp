/*
 * Anchors the sibling RectTransform to the screen's safe area, and does so again from Update once
 * UiScreen::Version() differs from the version last applied.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

namespace Engine {

void SafeArea::Update() {
    if (_appliedVersion != UiScreen::Version()) Apply();
}

void SafeArea::Apply() {
    _appliedVersion = UiScreen::Version();
    auto *rect = GetComponent<RectTransform>();
    if (!rect) return;
    const glm::vec2 window = UiScreen::WindowSize();
    rect->Stretch();
    if (!(window.x > 0.0f) || !(window.y > 0.0f)) return; // no window yet: the whole parent
    const UiRect area = UiScreen::SafeArea();
    // A 1000-wide window with an area from 50 to 950 gives x anchors 0.05 and 0.95.
    rect->SetAnchors(area.min / window, area.Max() / window);
}

} // namespace Engine
