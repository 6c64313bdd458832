#pragma once

#include "content/ui/MenuWidgets.h"

#include <memory>

namespace Engine {
class Transform;
class World;
} // namespace Engine
namespace Quorv::Zindar::UI {
class FpsCounter;
}

namespace Zindar::Content::Ui {

class IconAtlas;

// The frame-rate overlay: the reading beside the minimap, clear of the
// stick, and under it, while the detailed view is on, a dark panel with the last
// 60 readings as bars (red low, green high) and their average, highest and
// lowest. Clicking the reading switches the detailed view. Keeps the
// sprites it made, so it must outlive the overlay.
class FpsCounterLayout {
public:
    static constexpr int kSortingOrder = 900; // over the match and menus, under the screen cover

    explicit FpsCounterLayout(const IconAtlas *atlas);
    ~FpsCounterLayout();
    FpsCounterLayout(const FpsCounterLayout &) = delete;
    FpsCounterLayout &operator=(const FpsCounterLayout &) = delete;

    // The overlay survives scene loads and starts switched off (its object inactive).
    Quorv::Zindar::UI::FpsCounter *Build(Engine::World &world, Engine::Transform *parent = nullptr);

private:
    MenuWidgets::Sprites _sprites;
};

} // namespace Zindar::Content::Ui
