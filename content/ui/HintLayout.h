#pragma once

#include "content/ui/MenuWidgets.h"

#include <array>
#include <memory>
#include <string>

namespace Engine {
class Transform;
class World;
} // namespace Engine
namespace Quorv::Zindar::UI {
class FirstMatchHints;
}

namespace Zindar::Content::Ui {

class IconAtlas;

// The first match's hints: one dark pill at the top edge, under the clock
// and clear of the minimap and the buttons, with one line of text. Keeps
// the sprites it made, so it must outlive the hints.
class HintLayout {
public:
    static constexpr int kSortingOrder = 40; // over the match interface, under its windows (pause, standings)
    // in the order they are shown
    static const std::array<std::string, 4> &Texts();

    explicit HintLayout(const IconAtlas *atlas);
    ~HintLayout();
    HintLayout(const HintLayout &) = delete;
    HintLayout &operator=(const HintLayout &) = delete;

    // The hints survive scene loads and start idle (nothing shown) until begun.
    Quorv::Zindar::UI::FirstMatchHints *Build(Engine::World &world, Engine::Transform *parent = nullptr);

private:
    MenuWidgets::Sprites _sprites;
};

} // namespace Zindar::Content::Ui
