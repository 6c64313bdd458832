#pragma once

#include "engine/core/Event.h"
#include "pooling/PoolObject.h"

namespace Quorv::Zindar::Game {

class PhysicsBody;

// A thing in the arena a pawn can take, as the pawn's detector sees it: the
// body it lies in while in play and the moment it is taken. The skills'
// pickups are collectibles; their body names the pickup as its owner.
class Collectible : public Pooling::PoolObject {
public:
    Game::PhysicsBody *PhysicsBody() const { return _physicsBodyInstance; }

    Engine::Event<Collectible *> onPickup; // raised once each time it is taken

protected:
    Game::PhysicsBody *_physicsBodyInstance = nullptr;
};

} // namespace Quorv::Zindar::Game
