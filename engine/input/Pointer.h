#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace Engine {

// A finger or the mouse's left button, from the frame it goes down to the
// frame it goes up (it leaves the list on the frame after that).
struct Pointer {
    static constexpr std::int64_t kMouseFinger = -1;

    int id = 0;                    // 0 the mouse, touches the lowest free id from 1
    std::int64_t fingerId = 0;     // the device's finger id; kMouseFinger for the mouse
    glm::vec2 position{0.0f};      // window pixels, origin top left
    glm::vec2 pressPosition{0.0f}; // where it went down
    glm::vec2 delta{0.0f};         // movement this frame
    bool down = false;             // still touching / button still held
    bool pressed = false;          // went down this frame
    bool released = false;         // went up this frame; a tap inside one frame has both
    bool moved = false;            // dragged this frame

    bool IsMouse() const { return fingerId == kMouseFinger; }
};

} // namespace Engine
