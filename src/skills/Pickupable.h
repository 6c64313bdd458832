#pragma once

#include "combat/Collectible.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "skills/PickupableData.h"

#include <memory>
#include <optional>

namespace Engine {
class Collider;
}
namespace Quorv::Zindar::VFX {
class ParticleSystemController;
}
namespace Quorv::Zindar::Game {
class LevelController;
class Pawn;
class PhysicsBody;
} // namespace Quorv::Zindar::Game

namespace Quorv::Zindar::Pickupables {

// An item lying in the arena, taken by driving through its trigger volume.
// It rides on a separately pooled physics body (its carrier) that can fall
// and roll, and follows it every physics step.
class Pickupable : public Game::Collectible {
public:
    static constexpr std::size_t kExpectedWatchers = 48; // subscribers of onPickup in a crowded arena
    // Authored, set by the template builder before the pickup wakes.
    void SetData(std::shared_ptr<const Tuning::PickupableData> data) { _data = std::move(data); }
    void SetPhysicsBodyTemplate(Game::PhysicsBody *physicsBody) { _physicsBody = physicsBody; }
    // Emitted once each time the pickup is taken; none shows nothing.
    void SetPickupEffect(VFX::ParticleSystemController *effect) { _pickupEffect = effect; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    // Stores the pawn whose body entered (none for any other collider);
    // kinds go on only when there is one.
    void OnTriggerEnter(Engine::Collider &other) override;

    // The pawn that entered last: the taker, while the taking is reported.
    Game::Pawn *TakenBy() const { return _pawn; }

    // A dropped skill threw this pickup back into the arena: the carrier
    // falls from where it is, and nobody can take the pickup for a while.
    void OnDrop();
    // Back to the pool together with the carrier.
    void Despawn() override;

protected:
    const Tuning::PickupableData &Data() const { return *_data; }
    Game::Pawn *Pawn() const { return _pawn; }

    void ExecuteOnPickup();

private:
    void OnSpawned();
    void ClearEvents();
    void EndUnpickupable();

    std::shared_ptr<const Tuning::PickupableData> _data = std::make_shared<Tuning::PickupableData>();
    Game::PhysicsBody *_physicsBody = nullptr; // template
    VFX::ParticleSystemController *_pickupEffect = nullptr;
    std::optional<Engine::WaitForSeconds> _dropCooldownEnumerator; // made at creation
    Game::Pawn *_pawn = nullptr;
    Engine::Collider *_triggerCollider = nullptr;
    Engine::RoutineHandle _unpickupableRoutine;
    Game::LevelController *_subscribedLevel = nullptr;
};

} // namespace Quorv::Zindar::Pickupables
