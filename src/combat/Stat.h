#pragma once

namespace Quorv::Zindar::Game {

// Shop bars of a car; display data only.
struct Stat {
    int speed = 0;
    int agility = 0;
    int defense = 0;
    Stat() = default;
    Stat(int speedValue, int agilityValue, int defenseValue)
        : speed(speedValue), agility(agilityValue), defense(defenseValue) {}
};

} // namespace Quorv::Zindar::Game
