#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <vector>

namespace Engine {
class Image;
class RectTransform;
class Transform;
} // namespace Engine

namespace Quorv::Zindar::UI {

struct ThreatView;

// Small arrows at the window's edge towards the nearest enemies the user's
// car detects but the view does not show, three at most.
class EnemyArrows : public Engine::Behaviour {
public:
    static constexpr int kArrows = 3;
    static constexpr float kEdgeMargin = 34.0f;     // interface units between an arrow's middle and the window's edge
    static constexpr float kOnScreenMargin = 0.02f; // a car this near the edge counts as out of view

    // authored: one picture per arrow, pointing right at rest, in its colour
    void SetArrow(int index, Engine::RectTransform *rect, Engine::Image *image);

    // `nearby`: the bodies of the cars the user's detector holds.
    void Place(const ThreatView &view, glm::vec3 userPosition, const std::vector<Engine::Transform *> &nearby);
    void HideAll();

    int Shown() const { return _shown; }
    Engine::Transform *Pointed(int index) const { return _pointed[static_cast<std::size_t>(index)]; }
    float AngleOf(int index) const { return _angles[static_cast<std::size_t>(index)]; } // degrees, 0 right, 90 up

private:
    void Show(std::size_t slot, bool shown);

    // Hidden arrows stay active, only clear: switching objects on and off
    // as cars come and go would cost the interface a rebuild each time.
    std::array<Engine::RectTransform *, kArrows> _arrows{};
    std::array<Engine::Image *, kArrows> _images{};
    std::array<glm::vec4, kArrows> _colors{};
    std::array<bool, kArrows> _showing{};
    std::array<Engine::Transform *, kArrows> _pointed{};
    std::array<float, kArrows> _distances{};
    std::array<float, kArrows> _angles{};
    int _shown = 0;
};

} // namespace Quorv::Zindar::UI
