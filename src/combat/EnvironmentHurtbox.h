#pragma once

#include "combat/Hurtbox.h"

namespace Quorv::Zindar::Game {

class PawnHitbox;

// A dealer that belongs to the arena (a hazard), credited to nobody (-1).
// With no owner there is no hitbox to spare.
class EnvironmentHurtbox : public Hurtbox {
public:
    int PlayerId() const override { return -1; }
    bool Spares(const PawnHitbox &) const { return false; }
};

} // namespace Quorv::Zindar::Game
