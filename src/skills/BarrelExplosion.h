#pragma once

#include "skills/BlastOf.h"
#include "skills/ExplosiveBarrelData.h"

namespace Quorv::Zindar::Game {

class EnvironmentForceHurtbox;

// An explosive barrel's blast, of nobody's: it hits every hitbox inside,
// other barrels too, so barrels close together go off in a chain.
class BarrelExplosion : public BlastOf<EnvironmentForceHurtbox, Tuning::ExplosiveBarrelData> {};

extern template class BlastOf<EnvironmentForceHurtbox, Tuning::ExplosiveBarrelData>;

} // namespace Quorv::Zindar::Game
