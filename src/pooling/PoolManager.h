#pragma once

#include "kit/Singleton.h"
#include "pooling/Pool.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <map>
#include <vector>

namespace Quorv::Zindar::Pooling {
class PoolObject;
}

namespace Quorv::Zindar::Managers {

// Owns one pool per template; the template identifier is the template's
// position in the list. Instances are made on demand and never destroyed; at
// a level load each pool is also topped up to what the levels so far needed.
class PoolManager : public GamedevKit::Core::Singleton<PoolManager> {
public:
    // Authored: the templates (asset objects' PoolObject components), each
    // with its identifier equal to its index. Set before the manager wakes.
    void SetPoolItems(std::vector<Pooling::PoolObject *> items) { _poolItems = std::move(items); }
    const std::vector<Pooling::PoolObject *> &PoolItems() const { return _poolItems; }

    void Awake() override;

    Engine::GameObject *Spawn(int id, Engine::Transform *parent, bool worldPositionStays);
    Engine::GameObject *Spawn(int id, glm::vec3 position, glm::quat rotation, Engine::Transform *parent,
                              bool worldPositionStays);
    Engine::GameObject *Spawn(int id, glm::vec3 position, glm::vec3 localEulerAngles, Engine::Transform *parent,
                              bool worldPositionStays);
    void Return(int id, Engine::GameObject *instance);

    // At a level load, not during play: every pool gets free instances up to
    // the most it had taken at the same time plus a headroom, so a match that
    // reaches the last one's peak makes no instance mid-play. New instances
    // wait inactive in the queue like returned ones.
    void TopUp();
    // Instances made by every pool, in play or waiting.
    std::size_t InstanceCount() const;

    const Pooling::Pool *GetPool(int id) const;

private:
    void CreatePool(int id);
    Engine::GameObject *MakeInstance(int id, Pooling::Pool &pool, Engine::Transform *parent);
    Pooling::Pool &PoolOf(int id);

    std::vector<Pooling::PoolObject *> _poolItems;
    std::map<int, Pooling::Pool> _pools;
};

} // namespace Quorv::Zindar::Managers
