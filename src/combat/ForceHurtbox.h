#pragma once

#include "combat/TriggerHurtbox.h"
#include "engine/physics/ForceMode.h"

namespace Quorv::Zindar::Game {

// A trigger hurtbox that also pushes the pawn it hits (the ram, the cannon
// explosion): by the offset between the two objects' origins times the
// force, not normalised, vertical part kept. Never its owner.
class ForceHurtbox : public TriggerHurtbox {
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
