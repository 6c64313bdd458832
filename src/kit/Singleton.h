#pragma once

#include "engine/core/World.h"

namespace Quorv::GamedevKit::Core {

// Single-instance component base of every manager: one instance per world.
// It never creates an instance on demand. Derived managers call
// Singleton<T>::Awake() first in their own Awake, and Singleton<T>::OnDestroy()
// in their OnDestroy.
template <typename T> class Singleton : public Engine::Behaviour {
public:
    // The active world's instance, or null.
    static T *Instance() { return Engine::World::Local<Slot>().instance; }

    void Awake() override { Register(); }
    void OnDestroy() override {
        Slot &slot = GetWorld().Own<Slot>();
        if (slot.instance == static_cast<T *>(this)) slot.instance = nullptr;
    }

protected:
    // Answers false when another instance already serves this component's
    // world; this component's whole object is then destroyed.
    bool Register() {
        T *self = static_cast<T *>(this);
        Slot &slot = GetWorld().Own<Slot>();
        if (slot.instance && slot.instance != self && !slot.instance->GetGameObject()->IsDestroyed()) {
            GetWorld().Destroy(GetGameObject());
            return false;
        }
        slot.instance = self;
        return true;
    }

private:
    // the instance a world keeps for T
    struct Slot {
        T *instance = nullptr;
    };
};

} // namespace Quorv::GamedevKit::Core
