#pragma once

#include "engine/core/Routine.h"
#include "pooling/PoolObject.h"

#include <glm/vec3.hpp>

#include <optional>

namespace Engine {
class Rigidbody;
}
namespace Quorv::Zindar::Game {
class CollisionHurtbox;
class LevelController;
class Pawn;
} // namespace Quorv::Zindar::Game

namespace Quorv::Zindar::Projectiles {

// A pooled physical shot. Each spawn starts its lifetime; when it runs out
// (or a kind decides the flight is over) Timeout() ends it. Every flying
// projectile vanishes when the arena is unloaded.
class Projectile : public Pooling::PoolObject {
public:
    // Authored, set by the template builder before the projectile wakes.
    void SetHurtbox(Game::CollisionHurtbox *hurtbox) { _hurtbox = hurtbox; }
    void SetTimeout(float seconds) { _timeout = seconds; } // read once, at creation

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Launch(glm::vec3 direction, float power);      // an impulse of direction x power
    void AddNoise(glm::vec3 direction, float strength); // an impulse of direction x r, r in [-strength, strength]
    void SetDamage(float damage);
    void SetOwner(Game::Pawn *owner); // the shooter, credited with the damage

    virtual void Timeout();
    // Stops the body and the lifetime, then back to the pool.
    void Despawn() override;

protected:
    Game::CollisionHurtbox *Hurtbox() const { return _hurtbox; }
    Game::Pawn *Owner() const { return _owner; }

private:
    void StartTimeoutRoutine();
    void Unload() { Despawn(); }

    Game::CollisionHurtbox *_hurtbox = nullptr;
    float _timeout = 3.0f; // seconds
    Game::Pawn *_owner = nullptr;
    Engine::Rigidbody *_body = nullptr;
    Engine::RoutineHandle _timeoutRoutine;
    std::optional<Engine::WaitForSeconds> _timeoutEnumerator; // made at creation
    Game::LevelController *_subscribedLevel = nullptr;
};

} // namespace Quorv::Zindar::Projectiles
