#pragma once

#include "combat/Damage.h"
#include "engine/core/Behaviour.h"

#include <functional>

namespace Engine {
class Collider;
class GameObject;
} // namespace Engine

namespace Quorv::Zindar::Game {

class Hurtbox;
class PawnHitbox;

// A damage receiver on a collision volume. Hurtboxes find the hitbox of a
// volume they touch through Of(), a registry filled when a hitbox wakes and
// emptied when it is destroyed, so no contact searches components.
class Hitbox : public Engine::Behaviour {
public:
    ~Hitbox() override;

    void Awake() override; // looks up the collider and registers the hitbox

    Engine::Collider *Collider() const { return _collider; }

    // Whether the receiver took the damage.
    virtual bool AddDamage(Hurtbox &hurtbox, const Damage &damage) = 0;
    // Answers the pawn hitbox without a cast on the contact path.
    virtual PawnHitbox *AsPawnHitbox() { return nullptr; }

    // The hitbox of an object (the first one woken on it), or null.
    static Hitbox *Of(const Engine::GameObject &object);
    static Hitbox *Of(const Engine::Collider &collider);
    // Every registered hitbox; for rare walks such as a hurtbox's teardown.
    static void ForEach(const std::function<void(Hitbox &)> &visit);

private:
    Engine::Collider *_collider = nullptr;
    bool _registered = false;
};

} // namespace Quorv::Zindar::Game
