/*
 * Keeps one spot supplied with pickups in a cycle. Spawning the spawner puts out a first random
 * pickup and subscribes to its onPickup; when that is taken, StartRespawning() waits for the game
 * mode's interval and SpawnPickupable() puts out the next. The end of the match cancels the wait,
 * and an unload also returns the spawner to its pool.
 */
#include "skills/PickupableSpawner.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "kit/Routines.h"
#include "match/GameManager.h"
#include "match/GameModeData.h"
#include "match/LevelController.h"
#include "skills/Pickupable.h"

namespace Quorv::Zindar::Game {

void PickupableSpawner::Awake() {
    SetOnSpawn([this] { SpawnPickupable(); });
}

void PickupableSpawner::OnEnable() {
    Managers::GameManager *manager = Managers::GameManager::Instance();
    _subscribedLevel = manager ? manager->CurrentLevelController() : nullptr;
    if (!_subscribedLevel) return;
    _subscribedLevel->onUnloadEvent.Subscribe(this, &PickupableSpawner::Despawn);
    _subscribedLevel->onPostGameEvent.Subscribe(this, &PickupableSpawner::StopRespawning);
}

void PickupableSpawner::OnDisable() {
    // The level may be gone already; the manager answers the one still loaded.
    Managers::GameManager *manager = Managers::GameManager::Instance();
    if (_subscribedLevel && manager && manager->CurrentLevelController() == _subscribedLevel) {
        _subscribedLevel->onUnloadEvent.Unsubscribe(this, &PickupableSpawner::Despawn);
        _subscribedLevel->onPostGameEvent.Unsubscribe(this, &PickupableSpawner::StopRespawning);
    }
    _subscribedLevel = nullptr;
}

void PickupableSpawner::SpawnPickupable() {
    if (_pickupables.empty()) return;
    // The upper bound has to be exclusive for the index to stay in range: three templates give 0,
    // 1 or 2.
    const int index = Engine::Random::Range(0, static_cast<int>(_pickupables.size()));
    const Engine::Transform *t = GetTransform();
    Pickupables::Pickupable *pickup =
        _pickupables[static_cast<std::size_t>(index)]->Spawn<Pickupables::Pickupable>(t->Position(), t->Rotation());
    // This subscription carries the cycle on: without it, taking the pickup would start no wait.
    if (pickup) pickup->onPickup.Subscribe(this, &PickupableSpawner::StartRespawning);
}

void PickupableSpawner::StartRespawning(Game::Collectible *pickup) {
    Managers::GameManager *manager = Managers::GameManager::Instance();
    // Without a manager or a mode record the wait is 0 seconds.
    const float interval =
        manager && manager->GameModeData() ? manager->GameModeData()->PickupableSpawnInterval() : 0.0f;
    if (_respawnRoutine.IsSet()) StopRoutine(_respawnRoutine);
    // Frame times are added up, so the wait pauses with the game.
    _respawnRoutine = StartRoutine(GamedevKit::Utils::Routines::DoActionAfter(
        [this] {
            // The finished wait's handle is cleared first, so a later StartRespawning() does not
            // try to stop it.
            _respawnRoutine = {};
            SpawnPickupable();
        },
        interval, nullptr));
    // A skill pickup dropped and taken again must not start a second wait.
    pickup->onPickup.Unsubscribe(this, &PickupableSpawner::StartRespawning);
}

void PickupableSpawner::StopRespawning() {
    if (_respawnRoutine.IsSet()) StopRoutine(_respawnRoutine);
}

void PickupableSpawner::Despawn() {
    StopRespawning();
    PoolObject::Despawn();
}

} // namespace Quorv::Zindar::Game
