#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "pooling/PoolManager.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <functional>

namespace Quorv::Zindar::Pooling {

// Base of every pooled scene object. The Spawn forms are called on a
// template and hand out an instance from the template's pool.
class PoolObject : public Engine::Behaviour {
public:
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }

    template <typename T> T *Spawn(Engine::Transform *parent = nullptr, bool worldPositionStays = false) const {
        return Finish<T>(Managers::PoolManager::Instance()->Spawn(_id, parent, worldPositionStays));
    }
    template <typename T>
    T *Spawn(glm::vec3 position, glm::quat rotation, Engine::Transform *parent = nullptr,
             bool worldPositionStays = true) const {
        return Finish<T>(Managers::PoolManager::Instance()->Spawn(_id, position, rotation, parent, worldPositionStays));
    }
    template <typename T>
    T *Spawn(glm::vec3 position, glm::vec3 localEulerAngles, Engine::Transform *parent = nullptr,
             bool worldPositionStays = true) const {
        return Finish<T>(
            Managers::PoolManager::Instance()->Spawn(_id, position, localEulerAngles, parent, worldPositionStays));
    }
    PoolObject *Spawn(Engine::Transform *parent = nullptr, bool worldPositionStays = false) const {
        return Spawn<PoolObject>(parent, worldPositionStays);
    }
    PoolObject *Spawn(glm::vec3 position, glm::quat rotation, Engine::Transform *parent = nullptr,
                      bool worldPositionStays = true) const {
        return Spawn<PoolObject>(position, rotation, parent, worldPositionStays);
    }

    // Back to the pool: the despawn callback, then any pending timed return
    // is stopped, then deactivation, re-parenting and queueing.
    virtual void Despawn();
    // Calls Despawn() once `seconds` of scaled time have passed.
    void Despawn(float seconds);
    virtual void ResetLocalTransform();

    void SetOnDespawn(std::function<void()> callback) { _onDespawn = std::move(callback); }
    bool HasPendingDespawn() const { return IsRoutineRunning(_despawnRoutine); }

protected:
    void SetOnSpawn(std::function<void()> callback) { _onSpawn = std::move(callback); }

private:
    template <typename T> static T *Finish(Engine::GameObject *instance) {
        T *component = instance->GetComponent<T>();
        if (component && component->_onSpawn) component->_onSpawn();
        return component;
    }

    int _id = 0;
    Engine::RoutineHandle _despawnRoutine;
    std::function<void()> _onDespawn;
    std::function<void()> _onSpawn;
};

} // namespace Quorv::Zindar::Pooling
