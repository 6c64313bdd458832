/*
 * Ends the bullet's flight through Timeout as soon as its hurtbox reports a collision.
 */
#include "skills/MachineGunBullet.h"

#include "combat/CollisionHurtbox.h"

namespace Quorv::Zindar::Projectiles {

void MachineGunBullet::Awake() {
    Projectile::Awake();
    if (Hurtbox()) Hurtbox()->SetOnCollision([this] { Timeout(); });
}

} // namespace Quorv::Zindar::Projectiles
