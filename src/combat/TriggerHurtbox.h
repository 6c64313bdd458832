#pragma once

#include "combat/TriggerHurtboxOf.h"

namespace Quorv::Zindar::Game {

// A pawn's dealer that hits each hitbox entering its trigger volume once.
class TriggerHurtbox : public TriggerHurtboxOf<PawnHurtbox> {};

} // namespace Quorv::Zindar::Game
