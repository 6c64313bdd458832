#pragma once

#include <functional>
#include <string>

namespace Engine {

class GameObject;
class Transform;
class World;

// A template: a builder that makes a fresh object tree under a parent.
// Copying a template calls its builder; the world keeps one inactive copy of
// each (its asset) to read authored values from without spawning it.
class Prefab {
public:
    // Makes the root (world.CreateGameObject(name, parent)) and its tree.
    using Builder = std::function<GameObject *(World &world, Transform *parent)>;
    // Adds a look to a fresh copy, after the builder and before its Awake.
    using Dresser = std::function<void(World &world, GameObject &root)>;

    Prefab(std::string name, Builder builder);

    const std::string &Name() const { return _name; }
    // Set before the first copy (the asset included); an empty one dresses nothing.
    void SetDresser(Dresser dresser) { _dresser = std::move(dresser); }
    bool HasDresser() const { return static_cast<bool>(_dresser); }

    // Awake/OnEnable of the copy run after the builder has filled it.
    GameObject *Instantiate(World &world, Transform *parent) const;

    // The world's inactive template object of this prefab.
    GameObject *Asset(World &world) const;

private:
    std::string _name;
    Builder _builder;
    Dresser _dresser;
};

} // namespace Engine
