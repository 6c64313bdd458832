/*
 * Runs one barrel blast: finds the damage zone's sphere on waking, follows the current level while
 * enabled, and on Explode sizes the zone, shows and sounds the blast, and books its own despawn. A
 * level unload ends it early through the same subscription.
 */
#include "skills/BarrelExplosion.h"

#include "combat/EnvironmentForceHurtbox.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "fx/AudioManager.h"
#include "fx/ParticleSystemManager.h"
#include "match/GameManager.h"
#include "match/LevelController.h"

#include <cassert>

namespace Quorv::Zindar::Game {

void BarrelExplosion::Awake() {
    assert(_forceHurtbox && "a barrel blast's template sets its damage zone");
    // Where asserts are compiled out, a missing zone leaves _sphere null, and Explode then skips
    // the zone settings but still plays its effects and despawns.
    _sphere = _forceHurtbox ? _forceHurtbox->GetComponent<Engine::SphereCollider>() : nullptr;
    assert(_sphere && "a barrel blast's damage zone must be a sphere");
}

void BarrelExplosion::OnEnable() {
    Managers::GameManager *manager = Managers::GameManager::Instance();
    _subscribedLevel = manager ? manager->CurrentLevelController() : nullptr;
    if (_subscribedLevel)
        _subscribedLevel->onUnloadEvent.Subscribe(this, &BarrelExplosion::Unload);
}

void BarrelExplosion::OnDisable() {
    // Uses the level remembered by OnEnable instead of asking the manager again, so the
    // unsubscribe reaches the same level even if the current one has changed.
    if (_subscribedLevel)
        _subscribedLevel->onUnloadEvent.Unsubscribe(this, &BarrelExplosion::Unload);
    _subscribedLevel = nullptr;
}

void BarrelExplosion::Explode(float damage, float force, float radius, float activeDuration) {
    if (_forceHurtbox) {
        _forceHurtbox->SetDamage(damage);
        _forceHurtbox->SetForce(force);
    }
    if (_sphere)
        _sphere->SetRadius(radius);
    const glm::vec3 position = GetTransform()->Position();
    if (Managers::ParticleSystemManager *particles = Managers::ParticleSystemManager::Instance())
        particles->EmitParticle(VFX::ParticleSystemPool::Type::Explosion, position, glm::vec3(0.0f), 1, true);
    if (Managers::AudioManager *audio = Managers::AudioManager::Instance())
        audio->PlayEffect(_data ? _data->ExplosionClip() : nullptr, position);
    Despawn(activeDuration);
}

} // namespace Quorv::Zindar::Game
