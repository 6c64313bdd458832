#pragma once

#include "combat/Damage.h"
#include "engine/core/Behaviour.h"

#include <functional>

namespace Engine {
class Collider;
}

namespace Quorv::Zindar::Game {

class Hitbox;
class PawnHurtbox;

// A damage dealer on a collision volume: builds a Damage for the hitbox it
// touched and hands it over; `_onDamage` hears of every accepted delivery.
class Hurtbox : public Engine::Behaviour {
public:
    virtual int PlayerId() const = 0; // the dealer; -1 for arena hazards

    void Awake() override; // looks up the collider

    Engine::Collider *Collider() const { return _collider; }
    void SetDamage(float value) { _damage = value; } // one hit
    Damage::Source DamageSource() const { return _damageSource; }
    void SetDamageSource(Damage::Source source) { _damageSource = source; } // authored
    void SetOnDamage(std::function<void()> callback) { _onDamage = std::move(callback); }

    // Answers the pawn hurtbox without a cast on the contact path.
    virtual const PawnHurtbox *AsPawnHurtbox() const { return nullptr; }

    // Undirected: dealer, source and the plain damage.
    virtual Damage ConstructDamage(Hitbox &hitbox);
    virtual void GiveDamage(Hitbox &hitbox);

protected:
    float _damage = 0.0f;
    Damage::Source _damageSource = Damage::Source::Environment;
    Engine::Collider *_collider = nullptr;
    std::function<void()> _onDamage;
};

} // namespace Quorv::Zindar::Game
