#pragma once

#include "combat/TriggerHurtboxOf.h"

namespace Quorv::Zindar::Game {

// An arena hazard's dealer that hits each hitbox entering its trigger volume
// once, for nobody (-1) and without direction.
class EnvironmentTriggerHurtbox : public TriggerHurtboxOf<EnvironmentHurtbox> {};

} // namespace Quorv::Zindar::Game
