#pragma once

#include "combat/EnvironmentTriggerHurtbox.h"
#include "engine/physics/ForceMode.h"

namespace Quorv::Zindar::Game {

// A hazard's trigger hurtbox that also pushes every pawn it hits (the barrel
// explosion), by the origin offset times the force, as the pawn's force
// hurtbox does but without an owner to spare.
class EnvironmentForceHurtbox : public EnvironmentTriggerHurtbox {
public:
    void SetForce(float force) { _force = force; }
    void SetForceMode(Engine::ForceMode mode) { _forceMode = mode; } // authored

protected:
    void HitboxEntered(Hitbox &hitbox) override;

private:
    float _force = 1.0f;
    Engine::ForceMode _forceMode = Engine::ForceMode::Force;
};

} // namespace Quorv::Zindar::Game
