#pragma once

#include "pooling/PoolObject.h"

namespace Quorv::Zindar::Game {

// The visible body of a vehicle, pooled apart from the pawn that wears it.
class Car : public Pooling::PoolObject {
public:
};

} // namespace Quorv::Zindar::Game
