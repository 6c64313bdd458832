#pragma once

#include "combat/EnvironmentTriggerHurtbox.h"
#include "combat/TriggerHurtbox.h"
#include "engine/physics/ForceMode.h"

namespace Quorv::Zindar::Game {

// A trigger hurtbox that also pushes the pawn it hits: by the offset between
// the two objects' origins times the force, not normalised, vertical part
// kept. A pawn's dealer never pushes its owner. `Trigger` is the pawn's or
// the arena's trigger hurtbox.
template <typename Trigger> class ForceHurtboxOf : public Trigger {
public:
    void SetForce(float force) { _force = force; }
    void SetForceMode(Engine::ForceMode mode) { _forceMode = mode; } // authored

protected:
    void HitboxEntered(Hitbox &hitbox) override;

private:
    float _force = 1.0f;
    Engine::ForceMode _forceMode = Engine::ForceMode::Force;
};

extern template class ForceHurtboxOf<TriggerHurtbox>;
extern template class ForceHurtboxOf<EnvironmentTriggerHurtbox>;

} // namespace Quorv::Zindar::Game
