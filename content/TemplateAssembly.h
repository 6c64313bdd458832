#pragma once

#include "content/ArenaHazards.h"
#include "content/ui/HudLayout.h"
#include "content/ui/TransitionLayout.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioMixerGroup;
class Prefab;
} // namespace Engine

namespace Zindar::Content {

namespace Art {
class ArtBook;
}
namespace Ui {
class IconAtlas;
class IconSprites;
class PawnInfoLayout;
} // namespace Ui
struct ArenaLayout;
class Sounds;

// Builds the pool manager's templates, each taking the next pool
// identifier: the play's (pawn, motor, cars, weapons, pickups, the layout's
// spawners and hazards), then the sound objects', then the interface's. The
// identifiers follow the order of the calls, so they are made in this order.
class TemplateAssembly {
public:
    // Pool identifiers of the first templates, fixed.
    enum PoolId : int { kPawn = 0, kMotor = 1, kFirstCar = 2 };
    static constexpr int kCarCount = 6;

    // The interface templates' pool identifiers.
    struct InterfaceIds {
        int controls = -1, hud = -1, respawn = -1, text = -1, generic = -1, pause = -1, inputNickname = -1,
            editNickname = -1, postGame = -1, transition = -1, settings = -1;
    };

    // `art`, when given, dresses every copy and must outlive the templates.
    TemplateAssembly(const Sounds &sounds, const Art::ArtBook *art);
    ~TemplateAssembly();
    TemplateAssembly(const TemplateAssembly &) = delete;
    TemplateAssembly &operator=(const TemplateAssembly &) = delete;

    // Pawn, motor and cars, the movement indicator, weapons, pickups, one
    // spawner per distinct pickup list of `layout`, and its hazards.
    void MakePlayTemplates(const ArenaLayout &layout);
    // The sound objects' pool, after every play pool.
    const Engine::Prefab *AddSfxTemplate(const Engine::AudioMixerGroup *effects);
    // The interface's pools, last of all, so the play's identifiers never move.
    void MakeInterfaceTemplates();

    // Every pool's template, by identifier.
    const std::vector<const Engine::Prefab *> &Templates() const { return _templates; }
    const Engine::Prefab &PoolPrefab(int id) const { return *_templates[static_cast<std::size_t>(id)]; }
    // A template by name ("Cannon", "Armor", ...); null when there is none.
    const Engine::Prefab *PrefabNamed(const std::string &name) const;
    // Indexes of the car templates offered to players: the distinct ones.
    const std::vector<std::size_t> &OfferedCars() const { return _offeredCars; }
    // The spawner template of the layout's spawner `index`.
    const Engine::Prefab *SpawnerOf(std::size_t index) const { return _spawnerOf[index]; }
    const ArenaHazards &Hazards() const { return _hazards; }
    const InterfaceIds &Interface() const { return _interfaceIds; }
    const Engine::Prefab *BusyIndicator() const { return _busyIndicator.get(); }
    // The interface's pictures; null without a window.
    const Ui::IconAtlas *Atlas() const { return _atlas.get(); }

private:
    const Engine::Prefab *AddTemplate(std::unique_ptr<Engine::Prefab> prefab);
    // One a layout keeps; it takes the next identifier.
    const Engine::Prefab *AddTemplate(const Engine::Prefab *prefab);
    int NextId() const { return static_cast<int>(_templates.size()); }
    void MakeSpawnerTemplates(const ArenaLayout &layout);

    const Sounds &_sounds;
    const Art::ArtBook *_art;
    std::vector<std::unique_ptr<Engine::Prefab>> _prefabs;
    std::vector<const Engine::Prefab *> _templates; // every pool's, by identifier
    std::unique_ptr<Ui::IconAtlas> _atlas;
    std::unique_ptr<Ui::IconSprites> _icons; // one per icon, with or without the atlas
    Ui::HudLayout _hudLayout;
    Ui::TransitionLayout _transitionLayout;
    std::unique_ptr<Ui::PawnInfoLayout> _labels;
    std::unique_ptr<Engine::Prefab> _busyIndicator;
    InterfaceIds _interfaceIds;
    std::vector<std::size_t> _offeredCars;
    std::vector<const Engine::Prefab *> _spawnerOf; // per layout spawner, its spawner template
    ArenaHazards _hazards;
};

} // namespace Zindar::Content
