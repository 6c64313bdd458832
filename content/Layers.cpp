#include "content/Layers.h"

#include "engine/physics/PhysicsWorld.h"

namespace Zindar::Content {

void Layers::ApplyCollisionMatrix(Engine::PhysicsWorld &physics) {
    const int ours[] = {Default, Arena, Motor, Hitbox, Hurtbox, Pickup, Detector, Projectile, PickupBody};
    for (int a : ours)
        for (int b : ours) physics.SetLayerCollision(a, b, false);
    const int pairs[][2] = {
        {Default, Default},  {Default, Arena},       // loose props
        {Arena, Motor},      {Motor, Motor},         // cars roll and bump
        {Arena, PickupBody}, {Pickup, Motor},        // pickups fall, cars drive through them
        {Arena, Projectile}, {Projectile, Hitbox},   // shots stop at walls and hit pawns
        {Hitbox, Hurtbox},                           // damage volumes
        {Detector, Motor},   {Detector, PickupBody}, // the bots' eyes
    };
    for (const auto &pair : pairs) physics.SetLayerCollision(pair[0], pair[1], true);
}

} // namespace Zindar::Content
