#pragma once

#include <vector>

namespace Quorv::Zindar::Game {
class Car;
}

namespace Quorv::Zindar::Tuning {

// Every car the game offers, in authored order (car templates).
class CarLibrary {
public:
    CarLibrary() = default;
    explicit CarLibrary(std::vector<Game::Car *> cars) : _cars(std::move(cars)) {}
    const std::vector<Game::Car *> &Cars() const { return _cars; }

private:
    std::vector<Game::Car *> _cars;
};

} // namespace Quorv::Zindar::Tuning
