/*
 * Picks the closest off-screen transforms and points one arrow at each. Place first builds
 * _pointed and _distances as a sorted list of up to kArrows entries, then uses the same indices to
 * turn, position and reveal the arrows, clearing those left over. The list is rebuilt on each
 * call, and Show touches a picture's colour only when its visibility changes.
 */
#include "ui/EnemyArrows.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/ThreatView.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Quorv::Zindar::UI {

void EnemyArrows::SetArrow(int index, Engine::RectTransform *rect, Engine::Image *image) {
    if (index < 0 || index >= kArrows) return;
    const auto slot = static_cast<std::size_t>(index);
    _arrows[slot] = rect;
    _images[slot] = image;
    _colors[slot] = image ? image->Color() : glm::vec4(1.0f);
    // Marked as showing first, since Show returns early on an unchanged state and would leave the
    // picture visible.
    _showing[slot] = true;
    Show(slot, false);
}

void EnemyArrows::Show(std::size_t slot, bool shown) {
    if (_showing[slot] == shown) return;
    _showing[slot] = shown;
    if (Engine::Image *image = _images[slot]) image->SetColor(shown ? _colors[slot] : glm::vec4(0.0f));
}

void EnemyArrows::Place(const ThreatView &view, glm::vec3 userPosition,
                        const std::vector<Engine::Transform *> &nearby) {
    // the nearest three out of view, kept sorted by distance as they come
    _shown = 0;
    for (Engine::Transform *other : nearby) {
        if (!other) continue;
        const glm::vec3 position = other->Position();
        if (view.OnScreen(position, kOnScreenMargin)) continue;
        const float distance = glm::distance(position, userPosition);
        int at = _shown;
        while (at > 0 && _distances[static_cast<std::size_t>(at - 1)] > distance) --at;
        // The list is full and holds nothing farther. Otherwise the farther entries move back:
        // with 10, 20 and 30 kept, a 15 takes index 1, 20 moves to index 2 and 30 drops out.
        if (at >= kArrows) continue;
        // Runs from the back so no entry is overwritten before it is copied; the min keeps the
        // first write inside the arrays when the list is full.
        for (int i = std::min(_shown, kArrows - 1); i > at; --i) {
            _pointed[static_cast<std::size_t>(i)] = _pointed[static_cast<std::size_t>(i - 1)];
            _distances[static_cast<std::size_t>(i)] = _distances[static_cast<std::size_t>(i - 1)];
        }
        _pointed[static_cast<std::size_t>(at)] = other;
        _distances[static_cast<std::size_t>(at)] = distance;
        if (_shown < kArrows) ++_shown;
    }
    for (int i = 0; i < kArrows; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        Engine::RectTransform *arrow = _arrows[slot];
        if (i >= _shown) {
            _pointed[slot] = nullptr;
            Show(slot, false);
            continue;
        }
        // Entries below _shown are never null, as null transforms were skipped above.
        const glm::vec2 direction = view.ScreenDirection(userPosition, _pointed[slot]->Position());
        _angles[slot] = ThreatView::AngleOf(direction);
        if (!arrow) continue;
        const glm::vec2 anchor = view.EdgeAnchor(direction, kEdgeMargin);
        arrow->SetAnchors(anchor, anchor);
        arrow->SetAnchoredPosition(glm::vec2(0.0f));
        arrow->GetTransform()->SetLocalRotation(glm::angleAxis(glm::radians(_angles[slot]), glm::vec3(0, 0, 1)));
        Show(slot, true);
    }
}

void EnemyArrows::HideAll() {
    _shown = 0;
    for (std::size_t i = 0; i < _arrows.size(); ++i) {
        // Pointed gives null from here until a later Place fills the slot again.
        _pointed[i] = nullptr;
        Show(i, false);
    }
}

} // namespace Quorv::Zindar::UI
