#pragma once

#include "pooling/PoolObjectMarker.h"

namespace Quorv::Zindar::Game {
class Car;
}

namespace Quorv::Zindar::Pooling {

// A scene placeholder that spawns a pawn with a car for a given participant
// when the level loads.
class PawnMarker : public PoolObjectMarker {
public:
    void SetCar(Game::Car *carTemplate) { _car = carTemplate; }
    void SetPlayerId(int playerId) { _playerId = playerId; }

    void Spawn() override;

private:
    Game::Car *_car = nullptr; // template, authored
    int _playerId = 0;
};

} // namespace Quorv::Zindar::Pooling
