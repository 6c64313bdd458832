#pragma once

#include "combat/ForceHurtboxOf.h"

namespace Quorv::Zindar::Game {

// A hazard's trigger hurtbox that also pushes every pawn it hits (the barrel
// explosion): there is no owner to spare.
class EnvironmentForceHurtbox : public ForceHurtboxOf<EnvironmentTriggerHurtbox> {};

} // namespace Quorv::Zindar::Game
