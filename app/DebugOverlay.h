#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>

namespace Engine {
class Renderer;
}
namespace Quorv::Zindar::Managers {
class GameManager;
}

namespace Zindar::App {

// What F3 shows over a match: each bot's planned path and current
// destination, every pawn's detection range and the reach of its skill
// check, and the frame time. Drawn with the renderer's debug lines and text,
// which are refilled every frame; nothing here allocates.
class DebugOverlay {
public:
    struct FrameTimes {
        float frameMs = 0.0f;      // whole frame, smoothed
        float simulationMs = 0.0f; // stepping the world
        float drawingMs = 0.0f;    // rendering and presenting
    };

    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    void Toggle() { _visible = !_visible; }

    // Clears last frame's lines and, when visible, adds this frame's.
    void Draw(Engine::Renderer &renderer, const Quorv::Zindar::Managers::GameManager *manager, const FrameTimes &times,
              float skillDetectionRange);

    // Lines this overlay added in its last Draw.
    int LinesDrawn() const { return _lines; }

private:
    void Line(Engine::Renderer &renderer, glm::vec3 a, glm::vec3 b, glm::vec4 color);
    void Circle(Engine::Renderer &renderer, glm::vec3 centre, float radius, glm::vec4 color);

    bool _visible = false;
    int _lines = 0;
    std::array<char, 160> _text{};
};

} // namespace Zindar::App
