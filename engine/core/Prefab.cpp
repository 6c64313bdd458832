/*
 * Builds a copy of a template inside a construction scope, which holds back Awake and OnEnable
 * until builder and dresser are done.
 */
#include "engine/core/Prefab.h"

#include "engine/core/World.h"

#include <cassert>

namespace Engine {

Prefab::Prefab(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

GameObject *Prefab::Instantiate(World &world, Transform *parent) const {
    World::ConstructionScope scope(world);
    GameObject *root = _builder(world, parent);
    assert(root && "a prefab builder must return its root");
    if (_dresser) _dresser(world, *root);
    // Comes last, so the prefab's name replaces one given by the builder.
    root->SetName(_name);
    root->_sourcePrefab = this;
    return root;
}

GameObject *Prefab::Asset(World &world) const { return world.PrefabAsset(*this); }

} // namespace Engine
