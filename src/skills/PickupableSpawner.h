#pragma once

#include "engine/core/Routine.h"
#include "pooling/PoolObject.h"

#include <vector>

namespace Quorv::Zindar::Pickupables {
class Pickupable;
}

namespace Quorv::Zindar::Game {

class Collectible;
class LevelController;

// A place in the arena that keeps one pickup of a random kind available:
// a match-record interval after its pickup was taken, it puts out the next.
// The wait is cancelled when the match ends and when the arena unloads.
class PickupableSpawner : public Pooling::PoolObject {
public:
    // Authored, before the spawner wakes: templates to choose from.
    void SetPickupables(std::vector<Pickupables::Pickupable *> pickupables) { _pickupables = std::move(pickupables); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsRespawning() const { return IsRoutineRunning(_respawnRoutine); }
    void Despawn() override;

private:
    void SpawnPickupable();
    void StartRespawning(Game::Collectible *pickup);
    void StopRespawning();

    std::vector<Pickupables::Pickupable *> _pickupables; // templates
    Engine::RoutineHandle _respawnRoutine;
    LevelController *_subscribedLevel = nullptr;
};

} // namespace Quorv::Zindar::Game
