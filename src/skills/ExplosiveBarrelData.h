/*
 * Holds the numbers and the sound of a barrel's blast, with getters but no setters.
 * ExplosiveBarrel::Explode() passes damage, force, radius and duration on to the blast it spawns.
 */
#pragma once

namespace Engine {
class AudioClip;
}

namespace Quorv::Zindar::Tuning {

// An explosive barrel's blast, authored.
class ExplosiveBarrelData {
public:
    // A default record gives a blast of 10 damage within 6 units that stays for 0.1 seconds, with
    // no clip.
    ExplosiveBarrelData() = default;
    // The duration comes first here but last in the blast's Explode() call; all four are floats,
    // so swapped arguments still compile.
    ExplosiveBarrelData(float explosionActiveDuration, float explosionDamage, float explosionForce,
                        float explosionRadius, const Engine::AudioClip *explosionClip)
        : _explosionActiveDuration(explosionActiveDuration), _explosionDamage(explosionDamage),
          _explosionForce(explosionForce), _explosionRadius(explosionRadius), _explosionClip(explosionClip) {}

    float ExplosionActiveDuration() const { return _explosionActiveDuration; } // seconds the blast's zone stays
    float ExplosionDamage() const { return _explosionDamage; }                 // one hit per hitbox inside
    float ExplosionForce() const { return _explosionForce; }                   // push per unit of offset
    float ExplosionRadius() const { return _explosionRadius; }                 // units
    const Engine::AudioClip *ExplosionClip() const { return _explosionClip; }

private:
    float _explosionActiveDuration = 0.1f;
    float _explosionDamage = 10.0f;
    float _explosionForce = 150.0f;
    float _explosionRadius = 6.0f;
    const Engine::AudioClip *_explosionClip = nullptr;
};

} // namespace Quorv::Zindar::Tuning
