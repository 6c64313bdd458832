#pragma once

#include "skills/BlastOf.h"
#include "skills/CannonData.h"

namespace Quorv::Zindar::Game {

class ForceHurtbox;
class Pawn;

// The cannon ball's blast.
class Explosion : public BlastOf<ForceHurtbox, Tuning::CannonData> {
public:
    void SetCannonData(std::shared_ptr<const Tuning::CannonData> record) { SetData(std::move(record)); } // authored
    void SetOwner(Pawn *owner); // credited with the blast's damage, never hit by it
};

extern template class BlastOf<ForceHurtbox, Tuning::CannonData>;

} // namespace Quorv::Zindar::Game
