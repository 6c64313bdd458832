#include "combat/Hitbox.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <unordered_map>

namespace Quorv::Zindar::Game {

namespace {
// Keyed by object: a hurtbox asks about whatever volume of that object it touched.
std::unordered_map<const Engine::GameObject *, Hitbox *> &Registry() {
    static std::unordered_map<const Engine::GameObject *, Hitbox *> registry;
    return registry;
}
} // namespace

Hitbox::~Hitbox() {
    if (!_registered) return;
    auto &registry = Registry();
    auto it = registry.find(GetGameObject());
    if (it != registry.end() && it->second == this) registry.erase(it);
}

void Hitbox::Awake() {
    _collider = GetComponent<Engine::Collider>();
    // A second hitbox on the same object stays unreachable, as a lookup
    // by kind would find only the first.
    _registered = Registry().emplace(GetGameObject(), this).second;
}

Hitbox *Hitbox::Of(const Engine::GameObject &object) {
    const auto &registry = Registry();
    auto it = registry.find(&object);
    return it == registry.end() ? nullptr : it->second;
}

Hitbox *Hitbox::Of(const Engine::Collider &collider) { return Of(*collider.GetGameObject()); }

void Hitbox::ForEach(const std::function<void(Hitbox &)> &visit) {
    for (const auto &[object, hitbox] : Registry()) visit(*hitbox);
}

} // namespace Quorv::Zindar::Game
