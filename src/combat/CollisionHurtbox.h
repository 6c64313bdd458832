#pragma once

#include "combat/PawnHurtbox.h"

#include <functional>

namespace Quorv::Zindar::Game {

// A pawn's dealer on a solid volume (the projectile). Every solid contact
// first calls `_onCollision`, whatever was hit; a contact with an object
// tagged "Hitbox" then delivers the damage.
class CollisionHurtbox : public PawnHurtbox {
public:
    void SetOnCollision(std::function<void()> callback) { _onCollision = std::move(callback); }

    void OnCollisionEnter(const Engine::Collision &collision) override;
    // Pawn hitboxes may refuse; any other receiver is reported as hit.
    void GiveDamage(Hitbox &hitbox) override;

private:
    std::function<void()> _onCollision;
};

} // namespace Quorv::Zindar::Game
