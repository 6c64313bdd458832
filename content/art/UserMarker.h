#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class GameObject;
}
namespace Quorv::Zindar::Game {
class Pawn;
}

namespace Zindar::Content::Art {

// Shows a ring on the floor under the user's pawn (player 0) while it drives
// a car, so the user's car is never lost in a crowd. Reads the pawn only.
class UserMarker : public Engine::Behaviour {
public:
    void Configure(const Quorv::Zindar::Game::Pawn *pawn, Engine::GameObject *ring) {
        _pawn = pawn;
        _ring = ring;
    }
    void LateUpdate() override;

private:
    const Quorv::Zindar::Game::Pawn *_pawn = nullptr;
    Engine::GameObject *_ring = nullptr;
};

} // namespace Zindar::Content::Art
