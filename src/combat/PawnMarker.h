#pragma once

#include "pooling/PoolObjectMarker.h"

namespace Quorv::Zindar::Game {

class Car;

// A scene placeholder that spawns a pawn with a car for a given participant
// when the level loads.
class PawnMarker : public Pooling::PoolObjectMarker {
public:
    void SetCar(Car *carTemplate) { _car = carTemplate; }
    void SetPlayerId(int playerId) { _playerId = playerId; }

    void Spawn() override;

private:
    Car *_car = nullptr; // template, authored
    int _playerId = 0;
};

} // namespace Quorv::Zindar::Game
