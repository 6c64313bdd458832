#pragma once

#include "combat/DotHurtboxOf.h"

namespace Quorv::Zindar::Game {

// An arena hazard's continuous dealer (the arena saw blade, the flame jet),
// for nobody (-1): every pawn hitbox that leaves is forgotten.
class EnvironmentDotHurtbox : public DotHurtboxOf<EnvironmentHurtbox> {};

} // namespace Quorv::Zindar::Game
