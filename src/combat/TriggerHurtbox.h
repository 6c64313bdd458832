#pragma once

#include "combat/PawnHurtbox.h"

namespace Quorv::Zindar::Game {

// A pawn's dealer that hits each hitbox entering its trigger volume once.
class TriggerHurtbox : public PawnHurtbox {
public:
    void OnTriggerEnter(Engine::Collider &other) override;

protected:
    // The entering volume's object has a hitbox; extended by the force hurtbox.
    virtual void HitboxEntered(Hitbox &hitbox);
};

} // namespace Quorv::Zindar::Game
