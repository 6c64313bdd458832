/*
 * Keeps the window size and an optional safe area as static state, with a version that tells
 * readers when to lay out again. The area is stored unclipped and clipped on reading, so it
 * recovers when a shrunken window grows.
 */
#include "engine/ui/UiScreen.h"

#include <glm/common.hpp>

namespace Engine {

void UiScreen::SetWindowSize(glm::vec2 size) {
    size = glm::max(size, glm::vec2(0.0f));
    if (size == _windowSize) return;
    _windowSize = size;
    ++_version;
}

UiRect UiScreen::SafeArea() {
    if (!_hasSafeArea) return {glm::vec2(0.0f), _windowSize};
    // a window that shrank under a stored area keeps only what is still on screen
    const glm::vec2 min = glm::clamp(_safeArea.min, glm::vec2(0.0f), _windowSize);
    // Clamping from min keeps the size from going negative: an area from 120 to 150 in a window
    // 100 wide becomes 100 to 100.
    const glm::vec2 max = glm::clamp(_safeArea.Max(), min, _windowSize);
    return {min, max - min};
}

void UiScreen::SetSafeArea(UiRect area) {
    area.size = glm::max(area.size, glm::vec2(0.0f));
    if (_hasSafeArea && area == _safeArea) return;
    _safeArea = area;
    _hasSafeArea = true;
    ++_version;
}

void UiScreen::ClearSafeArea() {
    if (!_hasSafeArea) return;
    _hasSafeArea = false;
    ++_version;
}

void UiScreen::ResetInternal() {
    _windowSize = glm::vec2(0.0f);
    _hasSafeArea = false;
    _safeArea = {};
    ++_version;
}

} // namespace Engine
