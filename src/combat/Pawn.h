#pragma once

#include "combat/Movement.h"
#include "pooling/PoolObject.h"

namespace Quorv::Zindar::Game {

class Car;

// A participant's vehicle in the arena.
class Pawn : public Pooling::PoolObject {
public:
    int PlayerId() const { return _playerId; }
    void SetPlayerId(int playerId) { _playerId = playerId; }
    Game::Car *GetCar() const { return _car; }
    void SetCar(Game::Car *car) { _car = car; }
    Game::Movement &GetMovement() { return _movement; }
    bool CrownActive() const { return _crownActive; }
    void SetCrownActive(bool value) { _crownActive = value; }
    void SetVulnerability(bool vulnerable) { _vulnerable = vulnerable; }
    bool Vulnerable() const { return _vulnerable; }

private:
    int _playerId = 0;
    Game::Movement _movement;
    Game::Car *_car = nullptr;
    bool _crownActive = false;
    bool _vulnerable = true;
};

} // namespace Quorv::Zindar::Game
