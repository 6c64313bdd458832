/*
 * Keeps one window size and one optional safe area per world and answers layout queries from them.
 * The setters clamp negative sizes to zero, return early when nothing would change, and otherwise
 * raise the version, so a reader can compare one number instead of the values. The safe area is
 * stored as given and fitted to the window on each read, so it recovers when the window grows
 * again.
 */
#include "engine/ui/UiScreen.h"

#include "engine/core/World.h"

#include <glm/common.hpp>

namespace Engine {

namespace {

// what a world keeps of its window
struct Screen {
    static constexpr bool kCarriedAcrossWorlds = true;
    glm::vec2 windowSize{0.0f};
    UiRect safeArea{};
    bool hasSafeArea = false;
    std::uint64_t version = 1;
};

Screen &Own() { return World::Local<Screen>(); }

} // namespace

glm::vec2 UiScreen::WindowSize() { return Own().windowSize; }

std::uint64_t UiScreen::Version() { return Own().version; }

void UiScreen::SetWindowSize(glm::vec2 size) {
    Screen &screen = Own();
    size = glm::max(size, glm::vec2(0.0f));
    if (size == screen.windowSize) return;
    screen.windowSize = size;
    ++screen.version;
}

UiRect UiScreen::SafeArea() {
    const Screen &screen = Own();
    if (!screen.hasSafeArea) return {glm::vec2(0.0f), screen.windowSize};
    // a window that shrank under a stored area keeps only what is still on screen
    const glm::vec2 min = glm::clamp(screen.safeArea.min, glm::vec2(0.0f), screen.windowSize);
    // Using the clamped min as the lower bound keeps the size from going negative: an area from x
    // 900 to 1000 in a window 800 wide gives 800 for both ends and a width of 0.
    const glm::vec2 max = glm::clamp(screen.safeArea.Max(), min, screen.windowSize);
    return {min, max - min};
}

void UiScreen::SetSafeArea(UiRect area) {
    Screen &screen = Own();
    area.size = glm::max(area.size, glm::vec2(0.0f));
    if (screen.hasSafeArea && area == screen.safeArea) return;
    screen.safeArea = area;
    screen.hasSafeArea = true;
    ++screen.version;
}

void UiScreen::ClearSafeArea() {
    Screen &screen = Own();
    if (!screen.hasSafeArea) return;
    screen.hasSafeArea = false;
    ++screen.version;
}

void UiScreen::ResetInternal() {
    Screen &screen = Own();
    screen.windowSize = glm::vec2(0.0f);
    screen.hasSafeArea = false;
    screen.safeArea = {};
    ++screen.version;
}

} // namespace Engine
