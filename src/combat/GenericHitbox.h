#pragma once

#include "combat/Hitbox.h"

#include <functional>

namespace Quorv::Zindar::Game {

// A receiver that hands every damage value to a callback (explosive barrels).
// No de-duplication: each delivery is reported.
class GenericHitbox : public Hitbox {
public:
    void SetOnDamage(std::function<void(float)> callback) { _onDamage = std::move(callback); }

    bool AddDamage(Hurtbox &hurtbox, const Damage &damage) override; // always true

private:
    std::function<void(float)> _onDamage;
};

} // namespace Quorv::Zindar::Game
