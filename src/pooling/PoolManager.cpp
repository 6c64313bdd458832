#include "pooling/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "pooling/PoolObject.h"

#include <cassert>

namespace Quorv::Zindar::Managers {

namespace {

// Small pools (shots, skills, pickups) burst well past their last peak from
// one match to the next, so a few more come on top of half as much again.
constexpr std::size_t kExtraHeadroom = 4;

// Free instances a pool is topped up to after `peakTaken` were out at once.
std::size_t TopUpTarget(std::size_t peakTaken) {
    if (peakTaken == 0) return 0; // a pool no level used stays empty
    return peakTaken + (peakTaken + 1) / 2 + kExtraHeadroom;
}

} // namespace

void PoolManager::Awake() {
    if (!Register()) return;
    GetWorld().DontDestroyOnLoad(GetGameObject());
    for (int i = 0; i < static_cast<int>(_poolItems.size()); ++i) CreatePool(i);
}

void PoolManager::CreatePool(int id) {
    Pooling::PoolObject *item = _poolItems[static_cast<std::size_t>(id)];
    assert(item && item->Id() == id && "a template's identifier must equal its index in the pool list");
    Engine::GameObject *container =
        GetWorld().CreateGameObject(item->GetGameObject()->Name() + "_instances", GetTransform());
    _pools.emplace(id, Pooling::Pool(&container->GetTransform()));
}

Pooling::Pool &PoolManager::PoolOf(int id) {
    auto it = _pools.find(id);
    assert(it != _pools.end() && "template has no pool");
    return it->second;
}

const Pooling::Pool *PoolManager::GetPool(int id) const {
    auto it = _pools.find(id);
    return it == _pools.end() ? nullptr : &it->second;
}

Engine::GameObject *PoolManager::MakeInstance(int id, Pooling::Pool &pool, Engine::Transform *parent) {
    const Engine::Prefab *prefab = _poolItems[static_cast<std::size_t>(id)]->GetGameObject()->SourcePrefab();
    assert(prefab && "a pooled template must come from a prefab");
    pool.CountNewInstance();
    return prefab->Instantiate(GetWorld(), parent);
}

Engine::GameObject *PoolManager::Spawn(int id, Engine::Transform *parent, bool worldPositionStays) {
    Pooling::Pool &pool = PoolOf(id);
    if (pool.Queue().Empty()) {
        Engine::GameObject *made = MakeInstance(id, pool, parent);
        pool.NoteTaken();
        return made;
    }
    Engine::GameObject *instance = pool.Queue().Dequeue();
    pool.NoteTaken();
    instance->GetTransform().SetParent(parent, worldPositionStays);
    instance->SetActive(true);
    return instance;
}

Engine::GameObject *PoolManager::Spawn(int id, glm::vec3 position, glm::quat rotation, Engine::Transform *parent,
                                       bool worldPositionStays) {
    Engine::GameObject *instance = Spawn(id, parent, worldPositionStays);
    instance->GetTransform().SetPosition(position);
    instance->GetTransform().SetRotation(rotation);
    return instance;
}

Engine::GameObject *PoolManager::Spawn(int id, glm::vec3 position, glm::vec3 localEulerAngles,
                                       Engine::Transform *parent, bool worldPositionStays) {
    Engine::GameObject *instance = Spawn(id, parent, worldPositionStays);
    instance->GetTransform().SetPosition(position);
    instance->GetTransform().SetLocalEulerAngles(localEulerAngles);
    return instance;
}

void PoolManager::Return(int id, Engine::GameObject *instance) {
    Pooling::Pool &pool = PoolOf(id);
    // A second return of a free instance would hand it out twice later.
    if (!instance->ActiveSelf() && instance->GetTransform().Parent() == pool.Transform()) {
        Engine::Log::Warn("Pool: '{}' is already back in its pool; second return ignored", instance->Name());
        return;
    }
    instance->SetActive(false);
    instance->GetTransform().SetParent(pool.Transform(), false);
    pool.Queue().Enqueue(instance);
}

void PoolManager::TopUp() {
    for (auto &[id, pool] : _pools) {
        const std::size_t target = TopUpTarget(pool.PeakTaken());
        while (pool.Queue().Count() < target) {
            // Woken under the container and put to sleep there, as a
            // returned instance waits: its first spawn is like any reuse.
            Engine::GameObject *instance = MakeInstance(id, pool, pool.Transform());
            instance->SetActive(false);
            pool.Queue().Enqueue(instance);
        }
    }
}

std::size_t PoolManager::InstanceCount() const {
    std::size_t count = 0;
    for (const auto &[id, pool] : _pools) count += pool.Instances();
    return count;
}

} // namespace Quorv::Zindar::Managers
