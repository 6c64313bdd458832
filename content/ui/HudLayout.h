#pragma once

#include "combat/DamageLibrary.h"
#include "ui/HudWiring.h"

#include <memory>
#include <vector>

namespace Engine {
class Prefab;
class Sprite;
class World;
} // namespace Engine

namespace Zindar::Content::Ui {

class IconAtlas;

// Builds the match interface the HUD seams drive: the HUD canvas (kill count
// top left, clock top centre, kill feed and minimap top right), the respawn
// panel and the full-screen count-in text. Keeps the sprites, icon library
// and entry template it made, so it must outlive what it built.
class HudLayout {
public:
    HudLayout();
    ~HudLayout();
    HudLayout(const HudLayout &) = delete;
    HudLayout &operator=(const HudLayout &) = delete;

    // `atlas` may be null: icons are then plain shapes. Everything starts
    // hidden and survives scene loads.
    Quorv::Zindar::UI::Hud Build(Engine::World &world, const IconAtlas *atlas);

private:
    const Engine::Sprite *Icon(const IconAtlas *atlas, int icon, const char *name);

    std::vector<std::unique_ptr<Engine::Sprite>> _sprites;
    std::unique_ptr<Quorv::Zindar::Tuning::DamageLibrary> _damageLibrary;
    std::unique_ptr<Engine::Prefab> _entryTemplate;
};

} // namespace Zindar::Content::Ui
