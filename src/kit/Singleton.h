#pragma once

#include "engine/core/World.h"

namespace Quorv::GamedevKit::Core {

// Single-instance component base of every manager. It never creates an
// instance on demand. Derived managers call Singleton<T>::Awake() first in
// their own Awake, and Singleton<T>::OnDestroy() in their OnDestroy.
template <typename T> class Singleton : public Engine::Behaviour {
public:
    static T *Instance() { return _instance; }

    void Awake() override { Register(); }
    void OnDestroy() override {
        if (_instance == static_cast<T *>(this)) _instance = nullptr;
    }

protected:
    // Answers false when another instance already serves; this component's
    // whole object is then destroyed.
    bool Register() {
        T *self = static_cast<T *>(this);
        if (_instance && _instance != self && !_instance->GetGameObject()->IsDestroyed()) {
            GetWorld().Destroy(GetGameObject());
            return false;
        }
        _instance = self;
        return true;
    }

private:
    static inline T *_instance = nullptr;
};

} // namespace Quorv::GamedevKit::Core
