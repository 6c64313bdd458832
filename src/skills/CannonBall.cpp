/*
 * Ends a ball's flight with a blast: a taken hit calls the same Timeout override as a spent
 * lifetime, and it spawns an explosion where the ball is, with the ball's owner and the cannon's
 * blast values.
 */
#include "skills/CannonBall.h"

#include "combat/CollisionHurtbox.h"
#include "engine/core/Transform.h"
#include "skills/Explosion.h"

namespace Quorv::Zindar::Projectiles {

void CannonBall::Awake() {
    Projectile::Awake();
    // Walls and floor only bounce the ball; a taken hit ends the flight.
    if (Hurtbox()) Hurtbox()->SetOnDamage([this] { Timeout(); });
}

void CannonBall::Timeout() {
    // The blast goes first because it reads the ball's place and owner, which must still be those
    // of this flight.
    Explode();
    Projectile::Timeout();
}

void CannonBall::Explode() {
    if (!_explosion || !_cannonData) return;
    const Engine::Transform *t = GetTransform();
    Game::Explosion *explosion = _explosion->Spawn<Game::Explosion>(t->Position(), t->Rotation());
    if (!explosion) return;
    explosion->SetOwner(Owner());
    explosion->Explode(_cannonData->ExplosionDamage(), _cannonData->ExplosionForce(), _cannonData->ExplosionRadius(),
                       _cannonData->ExplosionActiveDuration());
}

} // namespace Quorv::Zindar::Projectiles
