#pragma once

#include <cstdint>

namespace Engine {
class PhysicsWorld;
}

namespace Zindar::Content {

// Physics layers of the game's objects.
struct Layers {
    static constexpr int Default = 0;
    static constexpr int Arena = 6;   // floor, walls, ramps, obstacles
    static constexpr int Motor = 7;   // the rolling spheres that carry the pawns
    static constexpr int Hitbox = 8;  // damage receivers (and the pawn's own body, which carries them)
    static constexpr int Hurtbox = 9; // damage dealers
    static constexpr int Pickup = 10; // pickups' trigger volumes
    static constexpr int Detector = 11;
    static constexpr int Projectile = 12;
    static constexpr int PickupBody = 13; // the bodies pickups ride on
    static constexpr int Minimap = 14;    // drawn only by the minimap camera; no physics

    static constexpr std::uint32_t Mask(int layer) { return 1u << layer; }
    // What the player's view draws: everything but the minimap's icons.
    static constexpr std::uint32_t ViewMask() { return ~Mask(Minimap); }

    // Which layers meet. Trigger volumes look only for what they deal with:
    // every needless pair costs an overlap test each physics step.
    static void ApplyCollisionMatrix(Engine::PhysicsWorld &physics);
};

} // namespace Zindar::Content
