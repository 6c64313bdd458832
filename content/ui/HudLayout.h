#pragma once

#include "combat/DamageLibrary.h"

#include <memory>
#include <vector>

namespace Engine {
class AudioClip;
class GameObject;
class Prefab;
class Sprite;
class Transform;
class World;
} // namespace Engine
namespace Quorv::Zindar::UI {
class FullscreenText;
class HUDController;
class Respawn;
} // namespace Quorv::Zindar::UI

namespace Zindar::Content::Ui {

class IconAtlas;
class ThreatLayout;

// One copy of each match interface object.
struct HudParts {
    Quorv::Zindar::UI::HUDController *controller = nullptr;
    Quorv::Zindar::UI::Respawn *respawn = nullptr;
    Quorv::Zindar::UI::FullscreenText *fullscreenText = nullptr;
};

// The match interface: the HUD canvas (kill count top left, clock top
// centre, kill feed top right, minimap bottom left), the respawn panel and
// the full-screen count-in text, as pool templates. Keeps the sprites, icon
// library and templates it made, so it must outlive every copy.
class HudLayout {
public:
    HudLayout();
    ~HudLayout();
    HudLayout(const HudLayout &) = delete;
    HudLayout &operator=(const HudLayout &) = delete;

    // `atlas` may be null: icons are then plain shapes. Each copy's
    // PoolObject takes the identifier given here. Once only.
    void MakeTemplates(const IconAtlas *atlas, int hudId, int respawnId, int textId);
    // Played once as the respawn panel shows; before MakeTemplates.
    void SetCountdownClip(const Engine::AudioClip *clip) { _countdownClip = clip; }
    const Engine::Prefab *HudTemplate() const { return _hud.get(); }
    const Engine::Prefab *RespawnTemplate() const { return _respawn.get(); }
    const Engine::Prefab *FullscreenTextTemplate() const { return _text.get(); }

    // For tools and tests: one unpooled copy of each (identifiers -1),
    // hidden and kept through scene loads; makes the templates if needed.
    HudParts Build(Engine::World &world, const IconAtlas *atlas);

private:
    const Engine::Sprite *Icon(const IconAtlas *atlas, int icon, const char *name);
    Engine::GameObject *BuildHud(Engine::World &world, Engine::Transform *parent, int id) const;
    Engine::GameObject *BuildRespawn(Engine::World &world, Engine::Transform *parent, int id) const;
    Engine::GameObject *BuildText(Engine::World &world, Engine::Transform *parent, int id) const;

    const Engine::AudioClip *_countdownClip = nullptr;
    const Engine::Sprite *_skull = nullptr;
    const Engine::Sprite *_panel = nullptr;
    std::unique_ptr<Engine::Prefab> _hud;
    std::unique_ptr<Engine::Prefab> _respawn;
    std::unique_ptr<Engine::Prefab> _text;

    std::vector<std::unique_ptr<Engine::Sprite>> _sprites;
    std::unique_ptr<Quorv::Zindar::Tuning::DamageLibrary> _damageLibrary;
    std::unique_ptr<Engine::Prefab> _entryTemplate;
    std::unique_ptr<ThreatLayout> _threats; // hit wedges, enemy arrows, low-health glow, pickup name
};

} // namespace Zindar::Content::Ui
