/*
 * Turns the hazards of an arena layout into pool templates and then into objects in the scene.
 * MakeTemplates runs first and keeps pointers to the templates it registers; Build then uses them,
 * and should get the same layout, because blades are matched to their templates by index.
 */
#include "content/ArenaHazards.h"

#include "content/HazardTemplates.h"
#include "content/HazardTuning.h"
#include "content/art/ArtBook.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "pooling/PoolObject.h"
#include "pooling/PoolObjectMarker.h"

#include <glm/gtc/quaternion.hpp>

namespace Zindar::Content {

using namespace Quorv::Zindar;

// Starts by dropping the previous layout's templates, so it can run again for another arena.
// Ownership of a new prefab passes to `add`; only the returned pointer is kept.
void ArenaHazards::MakeTemplates(const ArenaLayout &layout, const std::string &tuningFolder, const Sounds *sounds,
                                 const AddTemplate &add, const std::function<int()> &nextId) {
    _sawBlades.clear();
    _barrel = nullptr;
    _flamethrower = HazardTuning::LoadFlamethrowerData(tuningFolder + "flamethrower.json", sounds);
    if (!layout.sawBlades.empty()) {
        const auto blade =
            HazardTuning::LoadEnvironmentSawBladeData(tuningFolder + "environment_saw_blade.json", sounds);
        // Blades share one set of tuning data, but each has a template of its own, since its
        // layout entry and area are built into the prefab.
        for (std::size_t i = 0; i < layout.sawBlades.size(); ++i)
            _sawBlades.push_back(add(HazardTemplates::MakeSawBladePrefab(
                "HazardSawBlade" + std::to_string(i), nextId(), blade, layout.sawBlades[i], layout.SawBladeArea(i))));
    }
    if (!layout.barrels.empty()) {
        const auto barrel = HazardTuning::LoadExplosiveBarrelData(tuningFolder + "explosive_barrel.json", sounds);
        // The blast is registered before the barrel because the barrel's prefab needs the pointer
        // to it.
        const Engine::Prefab *blast =
            add(HazardTemplates::MakeBarrelExplosionPrefab("BarrelExplosion", nextId(), barrel));
        _barrel = add(HazardTemplates::MakeBarrelPrefab("ExplosiveBarrel", nextId(), barrel, blast));
    }
}

void ArenaHazards::Build(Engine::World &world, const ArenaLayout &layout, const Art::ArtBook *art) const {
    auto mark = [&world](const char *name, const Engine::Prefab &prefab, glm::vec3 position, float yaw) {
        Engine::GameObject *marker = world.CreateGameObject(name);
        marker->SetTag("PoolObjectMarker");
        marker->GetTransform().SetPosition(position);
        marker->GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
        marker->AddComponent<Pooling::PoolObjectMarker>()->SetPoolObject(
            prefab.Asset(world)->GetComponent<Pooling::PoolObject>());
    };
    // The double bound stops at the shorter list, so three templates and two layout blades give
    // two markers.
    for (std::size_t i = 0; i < _sawBlades.size() && i < layout.sawBlades.size(); ++i)
        mark("SawBladeMarker", *_sawBlades[i], layout.sawBlades[i].position, layout.sawBlades[i].yaw);
    // Barrels differ only in position, so they share one template; it is null when the layout
    // given to MakeTemplates had none.
    if (_barrel)
        for (const ArenaLayout::Barrel &barrel : layout.barrels) mark("BarrelMarker", *_barrel, barrel.position, 0.0f);
    for (std::size_t i = 0; i < layout.flamethrowers.size(); ++i) {
        Engine::GameObject *thrower = HazardTemplates::BuildFlamethrower(world, layout.flamethrowers[i], _flamethrower,
                                                                         layout.FlamethrowerArea(i));
        if (art) art->Dress(world, *thrower);
    }
}

} // namespace Zindar::Content
