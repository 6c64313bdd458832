#pragma once

#include "engine/core/Routine.h"

#include <cstdint>

namespace Engine {

class Collider;
class Collision;
class GameObject;
class Transform;
class World;

// Base of every component. Lifecycle, as the world calls it:
//   Awake once, when the object is first active in the hierarchy;
//   OnEnable after it and on every later activation;
//   Start once, before the first FixedUpdate/Update;
//   each frame: FixedUpdate per fixed step (before the simulation, then
//   contacts), Update, routines, LateUpdate;
//   OnDisable on every deactivation and before destruction; OnDestroy last.
// Inactive objects get no calls. Deactivating the object stops the
// component's routines. Overrides must be public: the world detects which
// callbacks a component type overrides when it is added, and calls only those.
class Behaviour {
public:
    Behaviour() = default;
    Behaviour(const Behaviour &) = delete;
    Behaviour &operator=(const Behaviour &) = delete;
    virtual ~Behaviour() = default;

    GameObject *GetGameObject() const { return _gameObject; }
    Transform *GetTransform() const;
    World &GetWorld() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enableCalled; }

    // The first step runs now; later steps after their waits, after Update.
    RoutineHandle StartRoutine(RoutineBody body);
    RoutineHandle StartRoutine(DeferredAction deferred);
    void StopRoutine(RoutineHandle &handle); // clears the handle
    void StopAllRoutines();
    bool IsRoutineRunning(const RoutineHandle &handle) const;

    template <typename T> T *GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider &) {}
    virtual void OnTriggerStay(Collider &) {}
    virtual void OnTriggerExit(Collider &) {}
    virtual void OnCollisionEnter(const Collision &) {}

    enum Callback : std::uint32_t {
        kFixedUpdate = 1u << 0,
        kUpdate = 1u << 1,
        kLateUpdate = 1u << 2,
        kTriggerEnter = 1u << 3,
        kTriggerStay = 1u << 4,
        kTriggerExit = 1u << 5,
        kCollisionEnter = 1u << 6,
        kContacts = kTriggerEnter | kTriggerStay | kTriggerExit | kCollisionEnter,
    };
    std::uint32_t OverriddenCallbacks() const { return _callbacks; }

private:
    friend class GameObject;
    friend class World;

    GameObject *_gameObject = nullptr;
    std::uint32_t _callbacks = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _started = false;
    bool _destroyed = false;
};

} // namespace Engine

// GetComponent is defined at the end of GameObject.h.
