#pragma once

#include "pooling/PoolObject.h"
#include "skills/ShieldData.h"

namespace Quorv::Zindar::Skills {

// A bubble that follows a pawn for a while and reduces the damage it takes.
// The pawn's health holds it, asks DamageReduction, installs a despawn
// callback (SetOnDespawn) and despawns it with the pawn.
class Shield : public Pooling::PoolObject {
public:
    const Tuning::ShieldData &Data() const { return _data; }
    void SetData(const Tuning::ShieldData &data) { _data = data; } // authored, before the first spawn
    float DamageReduction() const { return _data.DamageReduction(); }

private:
    Tuning::ShieldData _data;
};

} // namespace Quorv::Zindar::Skills
