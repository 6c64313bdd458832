#pragma once

#include "combat/Car.h"
#include "content/ArenaLayout.h"
#include "engine/core/Prefab.h"
#include "fx/ParticleSystemPool.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Material;
class Mesh;
class World;
} // namespace Engine

namespace Zindar::Content::Art {

class HazardModels;

// The game's look, made by code: owns every mesh and material (built once,
// shared by all copies) and dresses template copies, the arena and the
// effect systems with renderers. Used only when there is a window: it adds
// no colliders, draws nothing from the game's random source and changes no
// game state, so a seed plays the same match with or without it.
class ArtBook {
public:
    using CarType = Quorv::Zindar::Game::Car::Type;
    using EffectType = Quorv::Zindar::VFX::ParticleSystemPool::Type;
    static constexpr int kCarTypes = 6;

    ArtBook();
    ~ArtBook();
    ArtBook(const ArtBook &) = delete;
    ArtBook &operator=(const ArtBook &) = delete;

    // Dresses any template copy by what its root holds (car, pawn, pickup,
    // projectile, skill, spawner, indicator); the carriers of pawns and
    // pickups are left bare, as is anything it does not know.
    Engine::Prefab::Dresser Dresser() const;
    void Dress(Engine::World &world, Engine::GameObject &root) const;

    // The arena's floor, markings and solids under `geometry`. The meshes of a
    // layout are built on its first load and reused by later loads.
    void DressArena(Engine::World &world, Engine::GameObject &geometry, const ArenaLayout &layout) const;
    // How the shared particle system of an effect kind is drawn.
    void DressEffect(Engine::GameObject &system, EffectType type) const;
    // A burnt-out car of `type` at each live particle of the wreck emitter on `system`.
    void DressWreck(Engine::World &world, Engine::GameObject &system, CarType type) const;

    // The paint of a car type (its strong base colour).
    const Engine::Material *Paint(CarType type) const { return _paint[Index(type)].get(); }
    // Triangles of a car's body, trim, lamps and wheels together.
    std::size_t CarTriangles(CarType type) const;

private:
    struct CarLook {
        std::unique_ptr<Engine::Mesh> paint, trim, lamps, wreck;
        glm::vec3 size{0.0f}; // the hit box it was built for
    };
    struct ArenaLook {
        std::string name;
        std::unique_ptr<Engine::Mesh> floor, markings, solids, land, scenery;
    };

    static std::size_t Index(CarType type) { return static_cast<std::size_t>(type); }
    Engine::Mesh *Own(std::unique_ptr<Engine::Mesh> mesh);
    Engine::Material *OwnMaterial(std::string name, glm::vec4 color, float smoothness, glm::vec3 emission);
    const CarLook &CarMeshes(CarType type, glm::vec3 size) const;

    void DressCar(Engine::World &world, Engine::GameObject &root, const Quorv::Zindar::Game::Car &car) const;
    void DressPawn(Engine::World &world, Engine::GameObject &root) const;
    void DressPickup(Engine::World &world, Engine::GameObject &root, Engine::Mesh *icon, Engine::Material *glow) const;
    void DressSawBlade(Engine::World &world, Engine::GameObject &root) const;
    // A child drawing `mesh`, interpolated when it moves with game objects.
    Engine::GameObject *Part(Engine::World &world, Engine::Transform &parent, const char *name, Engine::Mesh *mesh,
                             Engine::Material *material, bool moving) const;

    std::vector<std::unique_ptr<Engine::Mesh>> _meshes;
    std::vector<std::unique_ptr<Engine::Material>> _materials;
    std::unique_ptr<HazardModels> _hazards;
    // built on the first copy of each car type, when its hit box is known
    mutable std::array<CarLook, kCarTypes> _cars;
    mutable std::vector<ArenaLook> _arenas;
    std::array<std::unique_ptr<Engine::Material>, kCarTypes> _paint;

    Engine::Mesh *_wheel = nullptr, *_minimapIcon = nullptr, *_arrow = nullptr, *_userRing = nullptr;
    Engine::Mesh *_ball = nullptr, *_bullet = nullptr, *_fireball = nullptr, *_cannon = nullptr;
    Engine::Mesh *_machineGun = nullptr, *_saw = nullptr, *_sawArm = nullptr, *_bubble = nullptr;
    Engine::Mesh *_bubbleRim = nullptr, *_pad = nullptr, *_pickupRing = nullptr;
    Engine::Mesh *_armorIcon = nullptr, *_repairIcon = nullptr, *_shieldIcon = nullptr;
    Engine::Mesh *_cannonIcon = nullptr, *_gunIcon = nullptr, *_sawIcon = nullptr, *_skillIcon = nullptr;

    Engine::Material *_trim = nullptr, *_lamp = nullptr, *_rubber = nullptr, *_charred = nullptr;
    Engine::Material *_minimapIconMaterial = nullptr, *_userGlow = nullptr, *_metal = nullptr, *_steel = nullptr;
    Engine::Material *_ballMaterial = nullptr, *_tracerHead = nullptr, *_fire = nullptr, *_shield = nullptr;
    Engine::Material *_padMaterial = nullptr, *_floor = nullptr, *_markings = nullptr, *_solids = nullptr;
    Engine::Material *_armorGlow = nullptr, *_repairGlow = nullptr, *_shieldGlow = nullptr;
    Engine::Material *_cannonGlow = nullptr, *_gunGlow = nullptr, *_sawGlow = nullptr, *_skillGlow = nullptr;
};

} // namespace Zindar::Content::Art
