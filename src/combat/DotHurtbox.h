#pragma once

#include "combat/DotHurtboxOf.h"

namespace Quorv::Zindar::Game {

// A pawn's continuous dealer (the saw blades); it keeps its owner's own
// hitbox until cleared.
class DotHurtbox : public DotHurtboxOf<PawnHurtbox> {};

} // namespace Quorv::Zindar::Game
