#pragma once

#include "pooling/PoolObject.h"

namespace Quorv::Zindar::Game {

// A pooled bubble a pawn's health holds: it takes a share off every damage
// the health applies. The skills make the real one (Skills::Shield).
class DamageShield : public Pooling::PoolObject {
public:
    virtual float DamageReduction() const = 0; // fraction of each damage removed
};

} // namespace Quorv::Zindar::Game
