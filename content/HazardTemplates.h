#pragma once

#include "content/ArenaLayout.h"
#include "skills/EnvironmentSawBladeData.h"
#include "skills/ExplosiveBarrelData.h"
#include "skills/FlamethrowerData.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Prefab;
class World;
} // namespace Engine

namespace Zindar::Content {

// Templates of the arena hazards (one saw blade per layout blade, the
// barrel and its blast) and the builder of the flamethrowers, which are
// arena objects of their own. All their damage is nobody's, of source
// Environment.
class HazardTemplates {
public:
    // What crossing a hazard's navigation area costs a path while it is live,
    // per unit, against 1 for plain ground: a detour several times as long
    // is cheaper.
    static constexpr float kNavigationCost = 40.0f;

    static constexpr float kBarrelRadius = 0.5f;
    static constexpr float kBarrelHeight = 1.2f;
    static constexpr float kBladeThickness = 0.15f;

    // The blade's disc hangs sunk a radius below the floor; its zone covers
    // the slot from the floor to the top of the raised disc.
    static std::unique_ptr<Engine::Prefab>
    MakeSawBladePrefab(const std::string &name, int poolId,
                       std::shared_ptr<const Quorv::Zindar::Tuning::EnvironmentSawBladeData> data,
                       const ArenaLayout::SawBlade &site, int navigationArea);
    // A barrel: a solid box on the hitbox layer riding a kinematic body
    // (shots stop at it, blasts reach it), a solid on the arena layer (cars
    // stop at it).
    static std::unique_ptr<Engine::Prefab>
    MakeBarrelPrefab(const std::string &name, int poolId,
                     std::shared_ptr<const Quorv::Zindar::Tuning::ExplosiveBarrelData> data,
                     const Engine::Prefab *explosionPrefab);
    // The blast: a spherical trigger on the hurtbox layer that hits and
    // kicks (an impulse) every hitbox inside.
    static std::unique_ptr<Engine::Prefab>
    MakeBarrelExplosionPrefab(const std::string &name, int poolId,
                              std::shared_ptr<const Quorv::Zindar::Tuning::ExplosiveBarrelData> data);
    // A flamethrower standing at `site` in the active scene.
    static Engine::GameObject *BuildFlamethrower(Engine::World &world, const ArenaLayout::Flamethrower &site,
                                                 std::shared_ptr<const Quorv::Zindar::Tuning::FlamethrowerData> data,
                                                 int navigationArea);
};

} // namespace Zindar::Content
