#pragma once

#include "combat/ForceHurtboxOf.h"

namespace Quorv::Zindar::Game {

// A pawn's trigger hurtbox that also pushes the pawn it hits (the ram, the
// cannon explosion). Never its owner.
class ForceHurtbox : public ForceHurtboxOf<TriggerHurtbox> {};

} // namespace Quorv::Zindar::Game
