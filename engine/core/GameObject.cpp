/*
 * Makes the object changes that others must hear about: layer changes go to the observers,
 * activation changes and new components go to the world. The object updates its own fields first,
 * so whoever is called already sees the new state.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

GameObject::GameObject(World &world, std::string name, std::uint64_t serial)
    : _world(&world), _name(std::move(name)), _serial(serial), _transform(this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("GameObject '{}': layer {} is outside 0-31; kept {}", _name, layer, _layer);
        return;
    }
    _layer = layer;
    // Observers are called even when the new layer equals the old one.
    for (Observer *o : _observers) o->OnGameObjectLayerChanged(*this);
}

void GameObject::SetActive(bool active) {
    if (_destroyed || _activeSelf == active) return;
    _activeSelf = active;
    // A root counts as having an active parent. Under an inactive parent, SetActive(true) gives
    // nowActive false, which equals the current state, so nothing propagates.
    const bool parentActive = !_transform.Parent() || _transform.Parent()->GetGameObject()->_activeInHierarchy;
    const bool nowActive = _activeSelf && parentActive;
    if (nowActive != _activeInHierarchy) _world->PropagateActivationInternal(*this, nowActive);
}

void GameObject::AttachComponentInternal(std::unique_ptr<Behaviour> component) {
    Behaviour *raw = component.get();
    // Owner, list entry and contact list are complete before the world is told, since registration
    // may run callbacks that use them.
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    if (raw->_callbacks & Behaviour::kContacts) _contactReceivers.push_back(raw);
    _world->RegisterComponentInternal(*raw);
}

void GameObject::RemoveObserverInternal(Observer *observer) {
    _observers.erase(std::remove(_observers.begin(), _observers.end(), observer), _observers.end());
}

} // namespace Engine
