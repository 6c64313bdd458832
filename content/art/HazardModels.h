#pragma once

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Material;
class Mesh;
class World;
} // namespace Engine

namespace Zindar::Content::Art {

// The arena hazards' looks, striped yellow and black: the saw blade's slot
// and disc, the barrel, its blast and the flamethrower with its flame. Its
// meshes and materials are built once and shared by every copy.
class HazardModels {
public:
    HazardModels();
    ~HazardModels();
    HazardModels(const HazardModels &) = delete;
    HazardModels &operator=(const HazardModels &) = delete;

    // Dresses a hazard's copy by what its root holds; false for anything else.
    bool Dress(Engine::World &world, Engine::GameObject &root) const;

private:
    void DressSawBlade(Engine::World &world, Engine::GameObject &root) const;
    void DressBarrel(Engine::World &world, Engine::GameObject &root) const;
    void DressBlast(Engine::World &world, Engine::GameObject &root) const;
    void DressFlamethrower(Engine::World &world, Engine::GameObject &root) const;
    Engine::GameObject *Part(Engine::World &world, Engine::GameObject &parent, const char *name, Engine::Mesh *mesh,
                             Engine::Material *material, bool moving) const;
    Engine::Mesh *Own(std::unique_ptr<Engine::Mesh> mesh);
    Engine::Material *OwnMaterial(const char *name, float smoothness, float emission);

    std::vector<std::unique_ptr<Engine::Mesh>> _meshes;
    std::vector<std::unique_ptr<Engine::Material>> _materials;
    Engine::Mesh *_disc = nullptr, *_barrel = nullptr, *_fireball = nullptr, *_nozzle = nullptr;
    Engine::Material *_painted = nullptr, *_steel = nullptr, *_fire = nullptr;
    // slots differ with the blade's size: built on first sight of each
    mutable std::vector<std::pair<float, std::unique_ptr<Engine::Mesh>>> _slots;
};

} // namespace Zindar::Content::Art
