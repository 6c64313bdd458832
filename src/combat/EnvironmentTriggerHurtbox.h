#pragma once

#include "combat/Hurtbox.h"

namespace Quorv::Zindar::Game {

// An arena hazard's dealer that hits each hitbox entering its trigger volume
// once, for nobody (-1) and without direction.
class EnvironmentTriggerHurtbox : public Hurtbox {
public:
    int PlayerId() const override { return -1; }

    void OnTriggerEnter(Engine::Collider &other) override;

protected:
    // The entering volume's object has a hitbox; extended by the force hurtbox.
    virtual void HitboxEntered(Hitbox &hitbox);
};

} // namespace Quorv::Zindar::Game
