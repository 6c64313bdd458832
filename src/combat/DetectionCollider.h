#pragma once

#include "engine/core/Behaviour.h"

#include <vector>

namespace Engine {
class Collider;
class Transform;
} // namespace Engine
namespace Quorv::Zindar::Game {

class Collectible;
class PhysicsBody;

// The pawn's proximity detector: which other pawns' bodies and which
// pickups are inside its trigger volume, in order of entry.
class DetectionCollider : public Engine::Behaviour {
public:
    static constexpr std::size_t kExpectedPawns = 32; // in the volume at once, crowded arena
    static constexpr std::size_t kExpectedPickupables = 16;

    void Awake() override;
    void OnTriggerEnter(Engine::Collider &other) override;
    void OnTriggerExit(Engine::Collider &other) override;

    const std::vector<Engine::Transform *> &NearbyPawns() const { return _nearbyPawns; }
    const std::vector<Engine::Transform *> &NearbyPickupables() const { return _nearbyPickupables; }
    void SetOwnerPhysicsBody(PhysicsBody *physicsBody) { _ownerPhysicsBody = physicsBody; }
    // Empties both lists; the subscriptions stay until the body or pickup goes.
    void Clear();

    void RemoveFromDetection(PhysicsBody *physicsBody);
    void RemoveFromDetection(Collectible *pickupable);

private:
    Engine::Collider *_collider = nullptr;
    std::vector<Engine::Transform *> _nearbyPawns;
    std::vector<Engine::Transform *> _nearbyPickupables;
    PhysicsBody *_ownerPhysicsBody = nullptr;
};

} // namespace Quorv::Zindar::Game
