#pragma once

#include "engine/ui/UiRect.h"

#include <glm/vec2.hpp>

#include <cstdint>

namespace Engine {

// The window the interface lays out in, set by the game each frame. The safe
// area is in window pixels measured from the bottom-left corner (x right, y
// up), like anchors; unset, it is the whole window. Each world keeps its own
// (the active world's answers); a new world starts from the last one's.
class UiScreen {
public:
    static glm::vec2 WindowSize();
    static void SetWindowSize(glm::vec2 size); // negative components read as 0
    static UiRect SafeArea();
    static void SetSafeArea(UiRect area); // clipped to the window
    static void ClearSafeArea();
    // Grows whenever the window size or the safe area changes.
    static std::uint64_t Version();
    static void ResetInternal(); // tests: no window, no safe area
};

} // namespace Engine
